-- Numeric string table of the English language database: status-bar prompts and tool tips by
-- command id. A text holds the prompt, a line break and the short tool tip, as MFC's string
-- tables do; 57345 is the idle prompt of the status bar, 59137-59139 the lock-key indicators.
-- Sources: the program's own commands (main menu, tool bar and context menus).

CREATE TABLE [MOVREK_STRTABLE_EN] (
  Id INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [MOVREK_STRTABLE_EN] (Id, Descripcion) VALUES
  (57345, 'Ready'),
  (59137, 'CAP'),
  (59138, 'NUM'),
  (59139, 'SCRL'),
  (57600, 'Create a new project
New'),
  (57601, 'Open an existing project
Open'),
  (57603, 'Save the active project
Save'),
  (57604, 'Save the active project with a new name
Save As'),
  (57606, 'Change the printer and printing options
Print Setup'),
  (57616, 'Open this project'),
  (57665, 'Quit the application; prompts to save the project
Exit'),
  (57643, 'Undo the last action
Undo'),
  (57635, 'Cut the selection and put it on the Clipboard
Cut'),
  (57634, 'Copy the selection and put it on the Clipboard
Copy'),
  (57637, 'Insert Clipboard contents
Paste'),
  (57632, 'Delete the selection
Delete'),
  (57664, 'Display program information, version number and copyright
About'),
  (59392, 'Show or hide the toolbar
Toggle Toolbar'),
  (59393, 'Show or hide the status bar
Toggle Status Bar'),
  (9, 'Show or hide the modules panel
Modules Panel'),
  (10, 'Show the project information
General Info'),
  (11, 'Show the access points of the machine
Risk Zones'),
  (12, 'Show the risk assessment
Risk Assessment'),
  (20, 'Show or hide the detail picture pane
Detail Pane'),
  (21, 'Show or hide the general view pane
General View'),
  (22, 'Show or hide the corrective measures tree
Project Tree'),
  (126, 'Customize the toolbars
Customize'),
  (32771, 'Show or hide the zone selection panel
Zone Selection Panel'),
  (32772, 'Zoom in: click the drawing where it should grow
Zoom In'),
  (32774, 'Zoom out: click the drawing where it should shrink
Zoom Out'),
  (32776, 'Pan: drag the drawing to move it in the window
Pan'),
  (32781, 'Zoom so that the whole page fits the window
Zoom to Page'),
  (32794, 'Select objects of the drawing
Select'),
  (32795, 'Open the product database manager
Universal Database Manager'),
  (32811, 'Edit the graphic properties of the selection
Graphic Properties'),
  (32823, 'Delete the selection
Delete'),
  (32783, 'Load a background image
Load Background Image'),
  (32838, 'Choose the font of the labels in the drawing
Labels Font'),
  (32865, 'Save the background image
Save Background Image'),
  (32867, 'Show the loaded modules and their versions
Loaded Modules'),
  (32870, 'Change the language of the user interface
Change Language'),
  (32888, 'Show or hide the final detail picture pane
Final Detail Pane'),
  (32889, 'Show the modules panel and hide the picture panes
Modules Layout'),
  (32891, 'Show the zone selection, general view and detail panes
Picture Panes Layout'),
  (32892, 'Hide the modules panel and the picture panes
Maximize Work Area'),
  (32894, 'Open the user manual
Manual'),
  (32895, 'Show the notes of the project
Project Notes'),
  (32896, 'Set the folders of projects, libraries and pictures
Manage Folders'),
  (32898, 'Exchange the project with the Corvane safety design tool
Corvane Exchange'),
  (32915, 'Give the selected elements the size of the first one selected
Make Same Size'),
  (32916, 'Create or edit safety solution catalogs
Safety Solutions Catalog Editor'),
  (32927, 'Align the left edges of the selected elements with the first one selected
Align Left'),
  (32928, 'Align the right edges of the selected elements with the first one selected
Align Right'),
  (32929, 'Align the upper edges of the selected elements with the first one selected
Align Top'),
  (32930, 'Open the Qentar web site
Qentar Info Website'),
  (32931, 'Align the lower edges of the selected elements with the first one selected
Align Bottom'),
  (32932, 'Browse the loaded VDMA 66413 libraries
VDMA Library Browser'),
  (32934, 'Start the robot monitoring tool
Robot Monitoring Tool'),
  (32938, 'Export the risk assessment to a CSV file
Export to CSV'),
  (32944, 'Edit the preferences of the application
Preferences'),
  (32945, 'Migrate the standard PL safety functions to the PL diagram
Migrate PL Standard to PL Diagram'),
  (32946, 'Capture pictures or video from a camera
Capture Video'),
  (32947, 'Fit the columns to the width of the table
Auto Adjust Column Width'),
  (32948, 'Show the properties of the selection
Properties'),
  (32954, 'Assign validation templates to the layout elements
Validation Data Mapping'),
  (32961, 'Assign element data templates to the layout elements
Element Data Mapping'),
  (32971, 'Show or hide the PL diagram toolbar
PL Diagram Toolbar'),
  (32972, 'Show or hide the requirements matrix toolbar
Requirements Matrix Toolbar'),
  (32973, 'Show or hide the validation toolbar
Validation Toolbar'),
  (32979, 'Assign PL data to the layout elements
PL Data Mapping'),
  (32998, 'Show or hide the corrective measures tree
Corrective Measures Tree'),
  (33001, 'Add or remove buttons
More Buttons'),
  (33008, 'Review the corrective measures of all access points
Corrective Measures Review'),
  (33011, 'Manage the dictionaries of the spell checker
Spell Checker Languages'),
  (33012, 'Open the quick start guide
Quick Start Guide'),
  (33017, 'Fit the row heights to their contents
Auto Adjust Row Height'),
  (33062, 'Search the web for a picture
Image Search'),
  (33067, 'Compute speeds of rotating and moving parts
Speed Calculator'),
  (33071, 'Search for a newer version of Qentar
Search for Updates');
