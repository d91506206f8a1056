-- The status prompts and tool tips of the buttons of the layout modules' tab tool bars (the
-- requirements matrix, the PL diagram and the check matrix), by command id.
INSERT INTO [MOVREK_STRTABLE_EN] (Id, Descripcion) VALUES
  (32773, 'Link the selected element to another element
Link to element'),
  (32782, 'Edit the links of the selected element
Edit Links'),
  (32793, 'Copy the links of another element to the selected element
Copy from element'),
  (32813, 'Delete all the links of the layout
Delete all links'),
  (32799, 'Change the symbol of the selected elements
Change Symbol'),
  (32788, 'Show or hide the grid of the drawing
Grid'),
  (32797, 'Show or hide the elements pane
Show/Hide elements pane'),
  (32903, 'Open the element symbol manager
Symbol manager'),
  (32904, 'Write the document of the layout
Layout document'),
  (32901, 'Load the validations database
Validations database'),
  (32798, 'Import E-Plan data from an Excel file
Import E-Plan data from Excel file'),
  (32804, 'Fill data into many elements at once from a template
Data mapping manager'),
  (32812, 'Change the product image of the selected elements
Change product image'),
  (32914, 'Fill data into many elements at once from a template
Data mapping manager'),
  (32912, 'Save the PL data of the project as XML
Save PL data as XML'),
  (32919, 'Show the bill of materials of the layout
Bill of materials'),
  (32920, 'Build the architecture of the safety functions from the layout
Automatic architecture of safety functions'),
  (33061, 'Reset the architecture of a safety function
Reset architecture'),
  (32908, 'Start the validation again
Restart validation'),
  (32909, 'Validate the corrective measures of the access points
Zone measures validation'),
  (33064, 'Edit the validation data of many corrective measures at once
Bulk edit of measure validation'),
  (32791, 'Validate the current selection automatically
Validate selection');
