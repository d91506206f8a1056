-- The PL diagram tab's caption and its error log tab.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('PLGFX_TAB_NAME', 'PL Diagram'),
  ('PL_TABLOGERR', 'PL Error Log');

-- The safety-function tree of the PL diagram tab: its group and channel labels.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_ICOMP', 'Input components'),
  ('LABEL_OCOMP', 'Output components'),
  ('LABEL_LCOMP', 'Logic components'),
  ('STR_CH1', 'Channel 1'),
  ('STR_CH2', 'Channel 2'),
  ('STR_CHTEST', 'Test Channel');

-- Texts of the PL diagram form: its filter, the property grid's groups, columns and level texts.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('COL_PROP', 'Property'),
  ('COL_VAL', 'Value'),
  ('TXT_SF', 'Safety function'),
  ('TXT_SB', 'Subsystem'),
  ('TXT_EL', 'Element'),
  ('DC_NONE', 'None'),
  ('DC_LOW', 'Low'),
  ('DC_MEDIUM', 'Medium'),
  ('DC_HIGH', 'High'),
  ('MTTFD_LOW', 'Low'),
  ('MTTFD_MEDIUM', 'Medium'),
  ('MTTFD_HIGH', 'High'),
  ('MTTFD_INVALID', 'Invalid'),
  ('CCF_FULLFILLED', '[Fulfilled]'),
  ('CCF_NOTFULLFILLED', '[Not fullfilled]'),
  ('STR_NOT_RELEVANT', 'Not relevant');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_FILTERVIEWALL', '<View All>');

-- The PL diagram layout's context menu (menu 140).
INSERT OR IGNORE INTO [PLGFX_MNU_EN] (Id, Position, RootMenu, Descripcion) VALUES
  (140, 0, -1, 'Context'),
  (-1, 0, 140, 'Link'),
  (32773, -1, -1, 'Link to element'),
  (32780, -1, 140, 'Select link'),
  (32778, -1, 140, 'Assign Safety Function'),
  (32795, -1, 140, 'Assign Multiple Safety Functions'),
  (32777, -1, 140, 'Pair elements with template'),
  (32785, -1, 140, 'Copy Selection'),
  (32786, -1, 140, 'Paste Selection'),
  (32915, -1, 140, 'Make same size'),
  (32794, -1, 140, 'Change To Select Tool'),
  (32784, -1, 140, 'Select Zone'),
  (32782, -1, 140, 'Edit Links'),
  (32811, -1, 140, 'Edit PL Properties'),
  (32823, -1, 140, 'Delete'),
  (32783, -1, 140, 'Load background image...'),
  (32775, -1, 140, 'Generate Safety Matrix'),
  (32776, -1, 140, 'Generate Layout');

-- English texts of the PL diagram tab's element wizard and choice dialogs.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_SELSENSORS', 'Select the number of devices:'),
  ('CHECK_1SENSOR', '1 device, in both channels'),
  ('CHECK_2SENSOR', '2 devices, one in each channel'),
  ('DLG_SFTPLLOAD', 'Safety Function Template Load'),
  ('LABEL_SELCOLOAD', 'Select components to load'),
  ('DLG_SELCOMPTYPE', 'Select Component type for element:'),
  ('RADIO_ELECTROC', 'Electronic component'),
  ('RADIO_ELECTROM', 'Electromechanic component or mixed'),
  ('LABEL_SELCTYPE', '1 - Select the type of component from the two below:'),
  ('LABEL_SELCSRC', '2 - Select source of element information'),
  ('LABEL_SELECTSIGNALS', '3 - Select number of signals:'),
  ('CBOPT_MANUAL', 'Enter Manually'),
  ('CBOPT_QENTPL', 'From Qentar SB Template file'),
  ('CBOPT_VDMASB', 'From VDMA SB'),
  ('CBOPT_UDMSB', 'From an UDM SB'),
  ('CBOPT_UDMEL', 'From an UDM Element'),
  ('DLG_SELCOMPOEL', 'Select component from element:'),
  ('LABEL_SBMULTISELECT', 'The selected element has several components associated, please select wich one from the list below is the one required by the safety function:'),
  ('MSG_ERR_SBTPLSAVE', 'ERROR: Could not save template file.'),
  ('MSG_TPL_NSB', 'The file you have selected does not belong to a subsystem.');

-- Texts of the PL diagram tab's subsystem dialog and its information page.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_ENTERCOMPDATAMANUAL', 'Enter component data manually:'),
  ('IDC_PL_SUBSYSTEMDOCTAB', 'Information'),
  ('IDC_PL_SUBSYSTEMCATTAB', 'Category'),
  ('IDC_PL_SUBSYSTEMMMTFD', 'MTTFd'),
  ('IDC_PL_SUBSYSTEMDCAVG', 'DCAvg'),
  ('IDC_PL_SUBSYSTEMCCF', 'CCFG'),
  ('LOG_SIGNALNERROR', 'The indicated number of signals does not match the signals required for the specified category'),
  ('LOG_PLCOMPUTED', 'PL and PFHd are greyed: the PL of an electromechanic or mixed component is computed from its category, MTTFd, DCavg and CCF. The PL and PFHd of a data sheet (a safety relay, a safety PLC) are entered for an "Electronic component", the type of component chosen before this step.'),
  ('PFH_ERROR', 'A PFH of 0 is not possible: the PFH is set to 1.'),
  ('MSG_INVALIDCNOTATION', 'Invalid cientific number notation entered'),
  ('IDC_STATICDOCUMENT', 'Document:'),
  ('IDC_STATICPL', 'Performance Level (PL):'),
  ('IDC_STATICSPERIOD', 'Shortest period of operation:'),
  ('IDC_PLFOLLOWSPFH', 'PL follows the PFH'),
  ('TTIP_PLFOLLOWSPFH', 'Ticked, choosing a PL puts its typical PFH in the PFH field, and a PFH typed in a lower band lowers the PL with it; a PFH of a higher band never raises the PL chosen. Leave it unticked for a component whose data sheet gives both its PL and its PFHd.'),
  ('MSG_REPLACETYPEDPFH', 'Replace the PFH typed, %1, with %2, the typical PFH of PL %3?'),
  ('LOG_PLKEPTOVERPFH', 'The PFH %1 lies in the band of PL %2: the PL %3 entered is kept, and the PL no longer follows the PFH.'),
  ('LOG_PLABOVEPFH', 'The PFH %1 lies in the band of PL %2, below the PL %3 entered: check the PL and the PFHd of the data sheet.');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_NORIGHTS', 'You don''t have permission to edit this information.');

-- The channel editor of the PL diagram's element wizard.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_COMPINFO', 'Component Information:'),
  ('LABEL_COMPONENT', 'Component'),
  ('LABEL_LINKINFO', 'Double click on element to link to Layout'),
  ('LOG_NOTALLELELINK', 'Not all the elements of the component are linked to layout elements'),
  ('BT_ADDETOCH', 'Add a new element to the channel'),
  ('BT_DELFROMCH', 'Remove the selected element from the channel'),
  ('BT_DRAW_NELONCH', 'Draw new elements on the layout and add them to the channel'),
  ('BT_ADDEFROMLIB', 'Take the selected element''s data from a library'),
  ('TT_COPYCH1TOCH2', 'Copy channel 1 to channel 2'),
  ('MSG_2NDCHDIRECTPL', 'Their PL and PFHd are given directly, from a data sheet, as a subsystem of their own, which a channel cannot hold; to use one in a channel, remove its PL data first.'),
  ('MSG_2NDCHINTEGRATION', 'It seems you want to create a redundant architecture but the selected element already has a Subsystem.

Do you want to integrate the existing element into the current architecture?

The existing architecture on the selected layout element will be erased.'),
  ('MSG_WERASEDCH1CONTENTS', 'Channel 1 had no other element: it now holds the elements of channel 2, and channel 2 is empty.');

-- English texts of the container editor and the PL element data manager.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('BT_EDITLINKS', 'Edit Links'),
  ('LABEL_EXTRACTEL', 'To extract elements outside the container drag the desired element into layout view.');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MNU_PAIRELTPL', 'Pair Elements With Template'),
  ('MNU_ASSOCSF', 'Attach Safety Function...'),
  ('MNU_ASSOCMSF', 'Generate SFs from Output'),
  ('DLG_PL_SBSFEDIT', 'Graphic PL element data manager'),
  ('IDC_STATICMNGSB', 'Manage Attached Subsystems:'),
  ('IDC_STATICASB', 'Attached subsystems (double click to edit):'),
  ('BT_APLDATA', 'Attach PL data'),
  ('BT_DPLDATA', 'Detach'),
  ('MNU_SAVETPL', 'Save as template...'),
  ('IDC_STATICMNGSF', 'Manage Safety Functions:'),
  ('IDC_STATICASF', 'Attached safety functions (double click to edit):'),
  ('BT_ASFDATA', 'Attach to SF'),
  ('MNU_SAVESFTPL', 'Save safety function as template...'),
  ('TXT_EMPTY', 'Empty'),
  ('TXT_MIXED', 'Mixed');
