-- UI texts of the English language database, one table per text section (key, text).
-- Sources: wording of the program's own dialogs and messages; category requirements after
-- ISO 13849-1:2015, 6.2 and Table 10; MTTFd and DC levels after ISO 13849-1:2015, Tables 4 and 5;
-- CCF threshold after ISO 13849-1:2015, Annex F.
-- Texts are printf formats where the program fills in values: keep %s, %d, %c, %.2f and %% as they are.

CREATE TABLE [MOVREK_UI_EN] (
  CtrlID TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT,
  -- The dialog control the text captions, for the dialogs that translate their controls by id.
  NumID INTEGER
);
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_TABGENERALINFO', 'General Info'),
  ('IDC_TABRISKZONES', 'Risk Zones'),
  ('LABEL_RISKASSESSMENT', 'Risk Assessment'),
  ('LABEL_STMODULES', 'Standard Modules'),
  ('IDC_STATICGENERICIMG', 'General View'),
  ('IDC_STATICIMG', 'Zone Selection'),
  ('IDC_STATICIMG2', 'Detail'),
  ('IDC_STATICIMG3', 'Final Detail'),
  ('IDC_PROJECTTREE', 'Corrective Measures Tree'),
  ('PANE_ELEMENTPROP', 'Element Properties'),
  ('LABEL_EVERYTHING', 'Everything'),
  ('LABEL_OTHER', 'Other'),
  ('LABEL_LEGEND', 'ELEMENTS LEGEND'),
  ('LABEL_APNOTDEFINED', 'Not defined'),
  ('LABEL_APGLOBAL', 'Global Access Point'),
  ('LABEL_APLOCAL', 'Local Access Point'),
  ('LABEL_APZONE', 'Zone Access Point'),
  ('OK_BUTTON', '&Ok'),
  ('CANCEL_BUTTON', '&Cancel'),
  ('PREV_BUTTON', '< &Previous'),
  ('NEXT_BUTTON', '&Next >'),
  ('IDC_ADD', 'Add'),
  ('IDC_IGNORE', 'Ignore'),
  ('LABEL_UDMIMPORTINGIDC_UNDO', 'Undo'),
  ('IDC_CUT', 'Cut'),
  ('IDC_BTCOPY', 'Copy'),
  ('IDC_PASTE', 'Paste'),
  ('IDC_DELALL', 'Delete All'),
  ('SELECT_ALL', 'Select All'),
  ('UNSELECT_ALL', 'Unselect All'),
  ('LABEL_SPELLCHKLANGUAGE', 'Spell checking language'),
  ('LABEL_NOLANGUAGE', 'No Languages installed'),
  ('LABEL_SUGGESTIONS', 'Suggestions'),
  ('LABEL_NOSUGGESTIONS', 'No suggestions available'),
  ('IDC_STATICUSER', 'User:'),
  ('IDC_STATICPASSWORD', 'Password:'),
  ('MSG_COPYRIGHT', 'Copyright (C) The Qentar developers. Qentar supports the risk assessment of machinery; the results remain the responsibility of the user.'),
  ('DLG_MODULESINFO', 'Loaded Modules'),
  ('COL_NAME_DESC', 'Description'),
  ('COL_VER_FILE', 'File Version'),
  ('COL_VER_PRODUCT', 'Product Version'),
  ('DLG_PREFERENCES', 'Preferences'),
  ('TAB_NAME_HGOPT', 'Hazard''s Table Display Options'),
  ('TAB_NAME_WEBCAM', 'Webcam'),
  ('TAB_GENERAL', 'General'),
  ('TAB_GENELDATA', 'Element Data'),
  ('COL_FREQ', 'Frequency of Exposure'),
  ('COL_PO', 'Likelihood of Occurrence'),
  ('COL_MAXL', 'Degree of Possible Harm'),
  ('COL_NP', 'Number of Persons at Risk'),
  ('MSG_INVFORMULA', 'Formula is incorrect, error is:

%s'),
  ('MSG_APPRESTART', 'The new language will be used the next time Qentar starts. The application will now close.'),
  ('MSG_SAVEONQUIT', 'The project has been modified. Do you want to save the changes before the application closes?'),
  ('MSG_ASKCFGUDMVDMA', 'The UDM databases or the VDMA libraries are not loaded or not properly configured. Do you want to configure the folder locations right now?'),
  ('MSG_ASKLIBUPDATE', 'Do you want to check for product databases right now?'),
  ('LABEL_UDMNOFOLDER', 'No product database is open, and no product database folder is set. Set the folder of the product databases first; a new database is then made there.'),
  ('LABEL_UDMNODBNOEDIT', 'There is no product database in the folder %s, and your user may not create one: ask your administrator for a product database file for this folder.'),
  ('LABEL_UDMNODB', 'There is no product database in the folder %s yet. Create one with File > New..., or with the button here.'),
  ('BT_UDMSETFOLDERS', 'Set folders...'),
  ('BT_UDMNEWDB', 'New database...'),
  ('MSG_HAZARDNEEDSMODE', 'Hazards are assessed in a work mode, and this access point has none yet. Add one with the Add button under "Defined work modes:" first, then add the hazard.'),
  ('MSG_HAZARDNEEDSSTEP', 'Hazards are assessed in a step of a task, and no step is chosen. Add a task under "Task list:" and a step under "Task Job list:" (or choose them) first, then add the hazard.'),
  ('MSG_ASKWORDOPEN', 'Do you want to open the generated document file?'),
  ('MSG_ASKEXCELOPEN', 'Do you want to open the generated document file?'),
  ('MSG_FILEGENERATEDOPEN', 'File generated, do you want to open it?'),
  ('MSG_SISTEMANOTINS', 'SISTEMA is not installed on this computer or its installation is broken. Please re-install it.'),
  ('MSG_SISTEMARUN', 'SISTEMA is already running, check your open applications.'),
  ('MSG_SISTEMANFOUND', 'SISTEMA application was not found on ''%s'''),
  ('MSG_NOVMDALIBSL', 'No VDMA 66413 libraries are loaded. Set the VDMA library folder in Users > Manage Folders and restart the application.'),
  ('MSG_UDMLOCKED_DB', 'This UDM database is locked for writing to avoid potential update problems.
You can still copy paste records to your own database in case you need to re-use the information on it.'),
  ('MSG_UDMNOVDMALIBS', 'Error: VDMA libraries are not loaded.'),
  ('MSG_UDMNOVTYPEFPLDATA', 'Only products of the element types "Embedded safety solution" and "Embedded mechanical solution" can take their PL data from a safety solution catalog.'),
  ('MSG_PLSTDTOPLGFXSF', 'Successfully migrated all PL standard safety functions to the PL Diagram Module.
Number of created safety functions: %d
Number of safety functions linked to the risk assessment: %d'),
  ('MSG_MANUALNOTFOUND', 'The PDF manual for this version of Qentar is not present in the program folder. Failed to open the manual.'),
  ('MSG_NOCAMW80ORGR', 'Video capture needs a camera supported by the operating system. No usable camera was found.'),
  ('MSG_ERR_FILESAVE', 'ERROR: Could not open file for writing. Verify you''ve permissions to open the file.'),
  ('MSG_RPTEXPORTOK', 'The file was exported successfully.'),
  ('MSG_ASKIMGFOLDEREXISTS', 'The folder ''images'' beside the file already exists.
Do you want to delete the pictures that earlier exports wrote into it?'),
  ('MSG_INFO_CHANGESPCLANG', 'Spell checking uses the Hunspell dictionaries installed on the system; there is no settings page to open.
To add a language, install its dictionary package of the distribution (the hunspell-* packages, for example hunspell-de-de) and restart Qentar.'),
  ('MSG_CDELSF', 'The safety function you want to delete is linked to a corrective measure. Do you want to delete it anyway?'),
  ('MSG_TPLHASDIFFNORMATIVE', 'The template normative does not match the normative on the project.
If you continue the load the HRN factors of the loaded hazards will be cleared to its initial state.
Do you want to continue?'),
  ('MSG_TPLHASDIFFSCORING', 'The template scoring does not match the scoring of the project.
If you continue the load the HRN factors of the loaded hazards will be reset to its initial state.
Do you want to continue?'),
  ('MSG_SCORINGMISSMATCH', 'The hazard being loaded could have been created using a different HRN scoring. If you still load it you may lose the HRN factor values that don''t fit the current HRN scoring.
Continue?'),
  ('MSG_DESTFOLDER', 'Destination file must be on the following folder:

%s'),
  ('ERR_RESIZE_PIC', 'Could not resize picture, try again.'),
  ('MSG_IMG_LOAD_ERR', 'ERROR: Could not load image file.'),
  ('MSG_ASKDELPIC', 'Delete element picture?'),
  ('MSG_RESIZE_PIC', 'The resolution for selected picture is too high (%dx%d), do you want to optimize it to %dx%d for the report (recommended)?'),
  ('MSG_ERR_COLORDEPTH', 'Could not optimize image, verify it has at least 24 bit color depth.'),
  ('MSG_ASK_WTDWDETAILIMG', 'The loaded template uses a specific detail image that may not suit the destination access point.
Please select what to do:'),
  ('LABEL_KEEPDIMAGE', 'Keep the loaded image'),
  ('LABEL_REMOVEIMG', 'Delete the image and use the current background'),
  ('MSG_ASK_HOWREDUN', 'Please indicate how the redundancy is accomplished:'),
  ('LBL_OPT_RINT', 'It''s integrated in the component.'),
  ('LBL_OPT_RADD', 'An additional identical component is required'),
  ('LBL_OPT_RADDLAY', 'Pick redundant component from layout'),
  ('LBL_OPT_RNO', 'Omit'),
  ('IDC_DLGCAPTIONPLSELECT', 'Required Level Selection'),
  ('IDC_STATICAPPLIEDMC', 'Applied corrective measures:'),
  ('IDC_NOAPPLY', 'Not applicable'),
  ('IDC_STATICGRAVEDAD', 'Severity of injury:'),
  ('IDC_STATICFREQ', 'Frequency and / or exposure to hazard:'),
  ('IDC_STATICPOS', 'Possibility of avoiding the hazard:'),
  ('LABEL_RECOPLR', 'Recommended PLr: %c'),
  ('LABEL_MINIMUMPPL', 'Minimum Project PLr:'),
  ('IDC_DLGCAPTIONMCWIZARD', 'Corrective Measures Wizard'),
  ('IDC_WIZARDSELECTOPT', 'Select an option from the list and click Next.'),
  ('IDC_WIZARDSELECTERROR', 'You must select an option before continuing.'),
  ('IDC_WIZARDAPPLYDESC', 'Corrective measures for: %s-%s'),
  ('IDC_NOIMAGELOADED', 'Image not loaded'),
  ('MSG_ERRINVRISKCODE', 'ERROR: Invalid risk code.'),
  ('MSG_ERRNOOPTFOROP', 'ERROR: No valid operations defined for option %d'),
  ('MSG_ERRTABNOTEX', 'Table %s does not exist, could not execute the corrective measure.'),
  ('MSG_ERRTPROCNOTDEF', 'There is no procedure defined to perform formula %s, could not execute corrective measure.'),
  ('FILE_FILTER_QEN', 'Qentar Project (*.zub)|*.zub|All Files (*.*)|*.*||'),
  ('FILE_FILTER_TPL', 'Qentar Template (*.tpl)|*.tpl||'),
  ('FILE_FILTER_TEL', 'Element Template files (*.tel)|*.tel|All types (*.*)|*.*||'),
  ('FILE_FILTER_BEL', 'Element block Template files (*.bel)|*.bel|All types (*.*)|*.*||'),
  ('FILE_FILTER_PIC', 'Pictures (*.png;*.jpg;*.jpeg;*.bmp;*.gif)|*.png;*.jpg;*.jpeg;*.bmp;*.gif|All Files (*.*)|*.*||'),
  ('FILE_FILTER_JPEG', 'JPEG Image (*.jpg;*.jpeg)|*.jpg;*.jpeg||'),
  ('FILE_FILTER_CSV', 'CSV Files (*.csv)|*.csv||'),
  ('FILE_FILTER_ESC', 'Embedded Solutions Catalog File (*.esc)|*.esc||'),
  ('FILE_FILTER_JEX', 'JEX Data File (*.jex)|*.jex||'),
  ('FILE_FILTER_MAP', 'Element Mapping Template (*.map)|*.map||'),
  ('FILE_FILTER_MDB', 'Access Database (*.mdb)|*.mdb||'),
  ('FILE_FILTER_RTF', 'Rich Text Format (*.rtf)|*.rtf||'),
  ('FILE_FILTER_SQLITE', 'SQLite Database (*.db;*.sqlite)|*.db;*.sqlite||'),
  ('FILE_FILTER_SSM', 'SISTEMA Project file (*.ssm)|*.ssm||'),
  ('FILE_FILTER_WORD', 'Word Document (*.docx;*.doc)|*.docx;*.doc||'),
  ('FILE_FILTER_XLS', 'Excel Files (*.xlsx)|*.xlsx||'),
  ('FILE_FILTER_XLSX', 'Excel Files (*.xlsx)|*.xlsx||'),
  ('FILE_FILTER_XML', 'XML Files (*.xml)|*.xml||'),
  ('MSG_ASKDELETESFREFS', 'The access point has safety functions. Deleting it also deletes them and every reference to them. Do you want to continue?'),
  ('MSG_ASKSAVEMODIFIED', 'The project has been modified. Do you want to save the changes?'),
  ('MSG_RECENTFILENOTFOUND', 'The file ''%s'' was not found. It is removed from the list of recent files.'),
  ('CAPTION_PICKTINPUT', 'Pick the input of the safety function'),
  ('MSG_CERTIFIED', 'This project is certified and any modification is not allowed'),
  ('MSG_NORESPONSABLE', 'You must enter a person name in the Responsable field data in the ''General Information'' form.'),
  ('MSG_ERR_LTPLFORMAT', 'ERROR: The template could not be loaded: its content is not valid for this access point.'),
  ('MSG_ASKAPDUPLICATE', 'Do you want to place a copy of the access point here?
Yes: the copy, with its hazards, is placed at the new position and the access point stays where it was.
No: nothing is copied or moved.');

CREATE TABLE [PL_UI_EN] (
  CtrlID TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_LOGSTOP', 'Error'),
  ('IDC_LOGWARNING', 'Warning'),
  ('IDC_LOGINFO', 'Information'),
  ('LOG_WARNING1001', 'Element ''%s'': the MTTFd is derived from B10d and the T10d of %.2f years is below 20 years; replace the component before T10d.'),
  ('LOG_WARNING1002', 'Block ''%s'': the MTTFd is taken from its elements but the block has no elements.'),
  ('LOG_WARNING1003', 'Block ''%s'': the MTTFd entered directly is below 3 years; ISO 13849-1 does not accept MTTFd values below 3 years.'),
  ('LOG_WARNING1004', 'Block ''%s'': the DC is taken from its elements but the block has no elements.'),
  ('LOG_WARNING1005', 'Block ''%s'': the DC is taken from elements that do not exist while the MTTFd is entered directly.'),
  ('LOG_WARNING1006', '''%s'': the mission time is below 20 years.'),
  ('LOG_WARNING1007', 'Element ''%s'': the mission time is below 20 years.'),
  ('LOG_WARNING1008', 'An element has no name.'),
  ('LOG_WARNING1009', 'A block has no name.'),
  ('LOG_WARNING1010', 'Subsystem ''%s'': the measures against common cause failure score below 65 points (ISO 13849-1 Annex F).'),
  ('LOG_WARNING1011', 'Subsystem ''%s'': categories B and 1 have no diagnostic coverage; DCavg is not considered.'),
  ('LOG_WARNING1012', 'Channel ''%s'' is a test channel.'),
  ('LOG_WARNING1013', 'Subsystem ''%s'': categories 2 and 3 need a DCavg of at least 60 %% (low).'),
  ('LOG_WARNING1014', 'Subsystem ''%s'': category 4 needs a DCavg of at least 99 %% (high).'),
  ('LOG_WARNING1015', 'Channel ''%s'': the MTTFd of %.2f years was limited to the maximum value that ISO 13849-1 allows for the calculation.'),
  ('LOG_WARNING1016', 'Channel ''%s'': the MTTFd of the test channel (%.2f years) is below half the MTTFd of the functional channel (%.2f years).'),
  ('LOG_WARNING1017', 'The subsystem does not meet the requirements of its category.'),
  ('LOG_WARNING1018', 'Subsystem ''%s'': the use of basic safety principles has not been confirmed.'),
  ('LOG_WARNING1019', 'Subsystem ''%s'': the use of well-tried safety principles has not been confirmed.'),
  ('LOG_WARNING1020', 'Subsystem ''%s'': the use of well-tried components has not been confirmed (required by category 1).'),
  ('LOG_WARNING1021', 'Subsystem ''%s'': a low demand rate of the safety function has not been confirmed.'),
  ('LOG_WARNING1022', 'Subsystem ''%s'': it has not been confirmed that a single fault does not lead to the loss of the safety function.'),
  ('LOG_WARNING1023', 'Subsystem ''%s'': it has not been confirmed that an accumulation of undetected faults does not lead to the loss of the safety function.'),
  ('LOG_WARNING1024', 'Safety function ''%s'': the PL achieved is undetermined or lower than the required PLr.'),
  ('LOG_WARNING1025', 'Subsystem ''%s'': the MTTFd computed from its channels is below 3 years.'),
  ('LOG_WARNING1026', 'Subsystem ''%s'': the PFHd is 0; enter or compute a valid PFHd.'),
  ('LOG_WARNING1027', 'Safety function ''%s'': some components are not correct or the PFHd cannot be computed.'),
  ('LOG_WARNING1028', 'Safety function ''%s'': the number of operations per year is 0.'),
  ('LOG_WARNING1029', 'Subsystem ''%s'': category B needs an MTTFd of at least 3 years (low to medium).'),
  ('LOG_WARNING1030', 'Subsystem ''%s'': category 1 needs an MTTFd of at least 30 years (high).'),
  ('LOG_WARNING1031', 'Subsystem ''%s'': category 2 needs an MTTFd of at least 3 years.'),
  ('LOG_WARNING1032', 'Subsystem ''%s'': category 3 needs an MTTFd of at least 3 years.'),
  ('LOG_WARNING1033', 'Subsystem ''%s'': category 4 needs an MTTFd of at least 30 years (high).'),
  ('LOG_WARNING1034', 'Subsystem ''%s'': the category is not set; set it from the manufacturer''s data.'),
  ('IDOK', '&Ok'),
  ('IDCANCEL', '&Cancel'),
  ('TXT_SF', 'Safety Function'),
  ('LABEL_NOCOMPONENTS', 'No components'),
  ('LABEL_CHANNELS', 'Channels = %d'),
  ('LABEL_MISSINGPLDATA', 'Missing PL Data!'),
  ('DLG_GLOBALDATAMAP', 'Global Template and Data Assignation Manager'),
  ('CBOPT_SISTEMA', 'SISTEMA library.'),
  ('CBOPT_VDMAEL', 'VDMA library'),
  ('MSG_SELLIBSOURCE', 'Please select from which library do you want to load the element:'),
  ('MSG_UDMPNOTVDMAINV', 'Products with PL data outside a VDMA library are not allowed as a mapping source.'),
  ('MSG_UDMMISSINGDEVICE', 'The specified device ''%s'' does not exist. Could not use the selected product to map the data.'),
  ('MSG_UDMMISSINGLIBRARY', 'The specified library ''%s'' does not exist. Could not use the selected product to map the data.'),
  ('MSG_UDMELOADDT2_3', 'The selected product is electromechanical and cannot be used as an electronic device.'),
  ('MSG_UDMELOADDT1_4', 'The selected product is electronic and cannot be used as an electromechanical element.'),
  ('MSG_ASKWTDWSF', 'The selected device has embedded safety solutions, select what to do with them:'),
  ('MSG_CSFL', 'Create the safety functions and the logic component inside them.'),
  ('MSG_DONTCSF', 'Don''t create the safety functions. (Select this if you already have them from the risk assessment)'),
  ('MSG_ERR_LTPL', 'ERROR: Could not load template file.'),
  ('MSG_ERR_CTPL', 'ERROR: Could not save template file.'),
  ('MSG_INV_TPL', 'ERROR: Template file is not a valid template file.'),
  ('MSG_TPL_NFUNC', 'The file you have selected does not belong to a safety function.
Only safety functions could be loaded on zones.'),
  ('MSG_SCORINGERR0', 'There are no factor values defined for factor ''%s'''),
  ('MSG_SCORINGERR1', 'The scoring template has an invalid number of factors defined or has no factors at all.'),
  ('MSG_SCORINGERR2', 'Formula for function factor ''%s'' is invalid'),
  ('MSG_SCORINGERR3', 'Range values for function factor ''%s'' are not adjacent'),
  ('MSG_SCORINGERR4', 'Description value for factor function range ''%s'' is duplicated'),
  ('MSG_SCORINGERR5', 'Description values for function factor are duplicated'),
  ('MSG_SCORINGERR6', 'The description for factor ''%s'' is duplicated'),
  ('MSG_SCORINGERR7', 'The function factor ''%s'' is not numerically adjacent in respect to the other factors.'),
  ('MSG_SCORINGERR8', 'The HRN factor ''%s'' is not numerically adjacent in respect to the previous HRN factor.'),
  ('MSG_SCORINGERR9', 'Range values for function factor ''%s'' are empty'),
  ('MSG_SCORINGERR10', 'Severity field is not defined although it is required.'),
  ('MSG_SCORINGERR11', 'No HRN scoring values are defined to compose a valid HRN matrix.'),
  ('MSG_SCORINGERR12', 'The number of cells in the HRN matrix scoring does not match.'),
  ('MSG_SCORINGERR13', 'A value of factor ''%s'' is below zero or is no number.'),
  ('DLG_MTTFDEL', 'Element MTTFd'),
  ('IDC_MTTFDOPT', 'Determine MTTFd from subblocks'),
  ('IDC_MTTFDOPT2', 'Enter MTTFd value directly'),
  ('IDC_MTTFDOPT3', 'Determine MTTFd value from B10d value'),
  ('IDC_STATICDFT', 'Dangerous failure time:'),
  ('IDC_STATICMTTF', 'MTTFd (after symmetrisation):'),
  ('IDC_STATICMTTF2', 'MTTFd:'),
  ('IDC_STATICMTTFDLVL', 'MTTFd level:'),
  ('IDC_STATICCYCLES', 'Cycles'),
  ('IDC_STATICCYCLESA', 'Cycles/y'),
  ('IDC_STATICPERIODFRM', 'Period of operation'),
  ('IDC_STATICPERIOD', 'Period of operation:'),
  ('IDC_CHECKFAULT', 'Fault exclusion'),
  ('IDD_EN1394_C1DLG', 'Typical component values'),
  ('IDC_STATICSELECTCOMP', 'Select component type:'),
  ('LABEL_BASEDONSF', 'Data based on safety function:'),
  ('MTTFD_LOW', 'Low'),
  ('MTTFD_MEDIUM', 'Medium'),
  ('MTTFD_HIGH', 'High'),
  ('MTTFD_INVALID', 'Invalid'),
  ('MTTF_ERROR', 'MTTFd should be a real positive number greater than or equal to 3.'),
  ('DLG_DCAVGEL', 'Element DC average'),
  ('IDC_PLDETERMINEDC2', 'Enter DC value directly'),
  ('IDC_PLDETERMINEDC3', 'Select applied measures to evaluate DC'),
  ('IDC_PLDETERMINEDCAVG', 'Determine DCavg from blocks'),
  ('IDC_PLDETERMINEDCAVG2', 'Enter DC value directly'),
  ('IDC_STATICREASO', 'Reasoning:'),
  ('IDC_STATICDC', 'Diagnostic coverage:'),
  ('IDC_STATICDCAVG', 'Diagnostic coverage (DCavg):'),
  ('IDC_STATICDCLEVEL', 'DC level:'),
  ('IDC_STATICDCAVGLEVEL', 'DCavg level:'),
  ('IDC_STATICMEASURETYPE', 'Type of measure:'),
  ('IDC_STATICMEASUREDESC', 'Description of measure:'),
  ('IDC_STATICDCRANGE', 'DC Range:'),
  ('IDC_STATICDCTO', '% to'),
  ('IDC_STATICDCDEPENDING', 'depending on:'),
  ('IDC_STATICDCSUFF', 'This measure alone is not sufficient for the required performance levels:'),
  ('IDC_BTNSELECTM', 'Select measure from list'),
  ('IDD_DCCOVERAGEDLG', 'Select DC Measure'),
  ('IDC_MEASURETYPETXT', 'Type of measure'),
  ('IDC_MEASURETXT', 'Measure'),
  ('DC_NONE', 'None'),
  ('DC_LOW', 'Low'),
  ('DC_MEDIUM', 'Medium'),
  ('DC_HIGH', 'High'),
  ('IDC_POINTSTXT', 'Points'),
  ('IDC_PLCCFOPT', 'Enter CCF value directly'),
  ('IDC_PLCCFOPT2', 'Select applied measures to evaluate CCF'),
  ('IDC_CCFTOTALPOINTS', 'Total Points:'),
  ('IDC_CCFMINIMUNTXT', 'Minimum requirement: 65 points'),
  ('IDC_BTADD', 'Add'),
  ('IDC_BTDEL', 'Delete'),
  ('IDC_DLGCCFMEASURES', 'Select CCF Measures'),
  ('IDC_STATICPOINTS', 'Points:'),
  ('IDC_STATICTPOINTS', 'Total points:'),
  ('IDC_NOMEASURES_SELECTED', 'You must select a corrective measure.'),
  ('IDC_PL_ELEMENTTAB', 'Element Information'),
  ('IDC_STATICNAME', 'Name:'),
  ('IDC_STATICTECH', 'Technology:'),
  ('IDC_STATICDOCUMENTATION', 'Documentation:'),
  ('IDC_STATICREF', 'Reference:'),
  ('IDC_STATICFAB', 'Manufacturer:'),
  ('ERROR_IMAGELOAD', 'ERROR: Could not load the picture of the element.'),
  ('ERROR_NOIMGONCLIPBOARD', 'There is no picture on the clipboard.'),
  ('IDC_CHKCATMANU', 'Category stated by the manufacturer'),
  ('IDC_STATICREQCAT', 'Category requirements'),
  ('ARQ_CHANNELS1', 'One channel'),
  ('ARQ_CHANNELS2', 'Two channels'),
  ('ARQ_TESTLVLNONE', 'No test'),
  ('ARQ_TESTLVLLOW', 'Low test level'),
  ('ARQ_TESTLVLNORMAL', 'Normal test level'),
  ('ARQ_TESTLVLHIGH', 'High test level'),
  ('STR_BASICP', 'Basic safety principles are applied (ISO 13849-2).'),
  ('STR_WELLTRIEDP', 'Well-tried safety principles are applied (ISO 13849-2).'),
  ('STR_WELLTRIEDC', 'Well-tried components are used.'),
  ('STR_DEMANDRATELOW', 'The test rate is at least 100 times the demand rate of the safety function.'),
  ('STR_SINGLEFAULT', 'A single fault does not lead to the loss of the safety function and is detected whenever reasonably practicable.'),
  ('STR_ACCFAULTNLOSS', 'An accumulation of undetected faults does not lead to the loss of the safety function.'),
  ('DLG_CAPTOTALSFNOP', 'Total Number Of Operations for Element:'),
  ('COL_SFID', 'SF Id'),
  ('COL_SFNAME', 'SF Name'),
  ('COL_SFNOP', 'SF Nop'),
  ('LABEL_TSFNOP', 'Total SFs Nop:'),
  ('LABEL_COPYOF', 'Copy of '),
  ('ERROR_IMAGELOAD2', 'ERROR: Could not load the picture file.');

CREATE TABLE [RODEDEZAV_UI_EN] (
  CtrlID TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('PANE_INPUTE', 'Inputs'),
  ('PANE_OUTPUTE', 'Outputs'),
  ('PANE_VISUALIZATION', 'Visualization'),
  ('PANE_LOGICBLOCKS', 'Other'),
  ('PANE_LOGIC', 'Logic'),
  ('TABPANE_ESDANDESM', 'ESD'),
  ('TABPANE_UDM', 'UDM Products'),
  ('TABPANE_ELEMENTS', 'Elements'),
  ('LABEL_PASS', 'Pass'),
  ('LABEL_FAIL', 'Fail'),
  ('LABEL_LEGEND', 'ELEMENTS LEGEND'),
  ('FILE_FILTER_CTP', 'Validation Parameter Template (*.ctp)|*.ctp||'),
  ('FILE_FILTER_TEL', 'Element Template files (*.tel)|*.tel|All types (*.*)|*.*||'),
  ('FILE_FILTER_BEL', 'Element block Template files (*.bel)|*.bel|All types (*.*)|*.*||'),
  ('FILE_FILTER_XML', 'XML Files (*.xml)|*.xml||'),
  ('MSG_ERR_LCTP', 'ERROR: Could not load template file.'),
  ('MSG_ERR_INV_CTP', 'ERROR: Selected file is not a valid template file.'),
  ('MSG_CTP_ADDED', '%d validation parameters were read from the template.'),
  ('MSG_MAXELREACHED', 'Could not create new element, the limit of elements for this type of symbol was reached.
You may have defined a short range for element codes.'),
  ('MSG_ERFMTXML1', 'The template does not match the current PLC parameters, the selected file is for another PLC.'),
  ('MSG_ERR_LOADVALXML', 'ERROR: Could not load the library file.'),
  ('MSG_ERR_SAVEXML', 'ERROR: Could not save the library file.'),
  ('ZONE_NONE', '<Not Assigned>'),
  ('MSG_ASKDELELEMENTS', 'Are you sure you want to delete the selected elements?'),
  ('MSG_ASK_CHGIDS', 'There are no elements on the layout. Do you want to change element''s identifiers before creating new elements?');

CREATE TABLE [CHECKMATRIX_UI_EN] (
  CtrlID TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('TAB_NAME', 'Validation'),
  ('OPT_NOTTESTED', 'Not Tested'),
  ('OPT_NOTIMPLEMENTED', 'Not Implemented'),
  ('OPT_IMPLEMENTED', 'Implemented'),
  ('MSG_ERR_LOADVALXML', 'ERROR: Could not load the validation library.'),
  ('MSG_ERR_SAVEXML', 'ERROR: Could not save the validation library.');

CREATE TABLE [HRNGAP_UI_EN] (
  CtrlID TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [HRNGAP_UI_EN] (CtrlID, Descripcion) VALUES
  ('TAB_NAME', 'HRN Gap Analysis'),
  ('COL_CURRENTMEASURES', 'Current Measures'),
  ('LABEL_GAPHRN', 'Gap HRN'),
  ('DLG_GAPSTATUS', 'Initial Gap Status');

CREATE TABLE [AUDIT_UI_EN] (
  CtrlID TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [AUDIT_UI_EN] (CtrlID, Descripcion) VALUES
  ('TAB_NAME', 'Audit'),
  ('COL_QUESTION', 'Question'),
  ('COL_SCORE', 'Score'),
  ('COL_PRIORITY', 'Priority'),
  ('MSG_ASKIMGFOLDEREXISTS', 'The pictures folder beside the audit file already exists.
Do you want to delete the pictures that earlier exports wrote into it?');

CREATE TABLE [REPORT_MSG_EN] (
  CtrlID TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('AINFO_LABEL', 'Additional information:'),
  ('LABEL_PRINTING', 'Printing %s...');

-- The project form's two ways of assessing a project.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_HAZARDS', 'Hazards'),
  ('BT_TASKS', 'Tasks');

-- The input dialog's label over the list of existing entries.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_USEEXISTING', 'Use existing:');

-- The manual hazard sort dialog's caption and a message of the modes dialog, worded right.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_SORTHAZARDSM', 'Sort hazards manually'),
  ('IDC_MSGMODERR2', 'The mode you''re trying to copy does not exist');

-- The notice of the folders dialog after the VDMA library folder changed.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_VDMARELOAD', 'The VDMA library folder has changed. Restart Qentar to load the VDMA libraries from the new folder.');

-- The answers and the category column of the safety-function list under the layout.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_YES', 'Yes'),
  ('IDC_NO', 'No'),
  ('LABEL_CATEGORY', 'Category');
-- The validation test manager: the databases it opens and creates, and its questions.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('FILE_FILTER_VALDB', 'Validation Databases (*.sqlite;*.db;*.mdb)|*.sqlite;*.db;*.mdb|All Files (*.*)|*.*||'),
  ('FILE_FILTER_NEWVALDB', 'Validation Database (*.sqlite)|*.sqlite||');
INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_ASKDELTESTS', 'Do you want to delete the %d selected tests from the database?'),
  ('MSG_ERR_ADDTEST', 'ERROR: Could not add the test to the database.');

-- The safety-function editors' operations per year out of range.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_NOPRANGE', 'Please enter a number between 0 and 2147483647.');

-- The requirements log's messages and its description column.
INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('LOG_NOLINK', 'Element %s (%s) is not linked'),
  ('LOG_CONTAINEREMPTY', 'Container element %s is empty'),
  ('LOG_INVLOGIC', 'The expressión on logic block %s is invalid'),
  ('LOG_NOZONE', 'Element %s (%s) has no zone assigned'),
  ('LOG_EXCLUDEDM', 'Element %s (%s) is excluded from safety matrix'),
  ('LOG_AUTORESETRLB', 'The input %s with autoreset has one or more reset logic block linked to it.'),
  ('LOG_NOINPUTS', 'The logic block %s has no inputs linked to it.'),
  ('LOG_NOPLC', 'The element %s (%s) has no PLC connected.'),
  ('LOG_CONNOCON', 'The connector %s is not fully connected.'),
  ('LOG_OUTNOSFREF', 'The output element %s has no associated Safety Function.'),
  ('LOG_AUXRELNOSFREF', 'The auxiliary relay %s has no associated Safety Function.'),
  ('LOG_SFONSRSNOTONPL', 'The referenced Safety Function %d does not exist on the graphic PL.'),
  ('LOG_ELNOTINSF', 'The element %s does not exist on the architecture of the Safety Function: %02d - %s.');
INSERT INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('TXT_DESC', 'Description');
-- The element panes: a catalog that cannot be read, a device dropped outside every access point,
-- embedded safety functions outside the PL diagram.
INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_ERRCATFILE', 'Could not load catalog file, the selected file is invalid:
%s.'),
  ('MSG_WESFNOPLGFX', 'ATTENTION: To be able to use the embedded safety solutions you must run Qentar in PLDiagram Mode, otherwise eSF are not available.');
INSERT INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_ASK_NOAPDROP', 'ESD Devices must be dropped on an access point to be able to assign the Safety Functions to it.
What do you want to do ?'),
  ('LBL_OPT_LMPICKAP', 'Let me pick an access point.'),
  ('LBL_OPT_ABORT', 'Cancel the operation');
-- The element property pane's groups and rows.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('PROP_ELGENDATA', 'General Data'),
  ('PROP_CONTDATA', 'Container Data'),
  ('PROP_NUMOFINS', 'Inputs'),
  ('PROP_NUMOFOUTS', 'Outputs'),
  ('PROP_NUMOFIOM', 'IO Modules'),
  ('PROP_GFX', 'Graphic'),
  ('PROP_XPOS', 'X'),
  ('PROP_YPOS', 'Y'),
  ('PROP_WIDTH', 'Width'),
  ('PROP_HEIGHT', 'Height'),
  ('IDC_PROPLABELCOLOR', 'Label Colour'),
  ('IDC_PROPBKGNDCOLOR', 'Background Colour'),
  ('COL_IMG', 'Picture'),
  ('PROP_PLCCFGPARAMS', 'PLC Configuration'),
  ('PROP_IOMOD1', 'IO Module 1'),
  ('PROP_IOMOD2', 'IO Module 2'),
  ('PROP_CHNUM1', 'Channel 1'),
  ('PROP_CHNUM2', 'Channel 2'),
  ('PROP_MODULE', 'Module'),
  ('PROP_SLOT', 'Slot'),
  ('PROP_PROPIERTY', 'Property');
INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('COL_MATRIX', 'Matrix Code'),
  ('COL_ZONE', 'Access Point'),
  ('LABEL_FUNCDESC', 'Functional Description'),
  ('COL_LOC', 'Location'),
  ('COL_REF', 'Reference'),
  ('COL_MANU', 'Manufacturer'),
  ('COL_TYPE', 'Type'),
  ('LABEL_USERCODE', 'User Code:'),
  ('CHECK_EXFROMMATRIX', 'Exclude from matrix'),
  ('LABEL_CONTAINERHDR', 'Elements:'),
  ('OTHER_COLOR', 'Other...'),
  ('LABEL_INPUTPAR', 'Parameters:'),
  ('LABEL_OUTPAR', 'Feedback Parameters:'),
  ('BT_ADDELINFO', 'Additional Information'),
  ('BT_ADDFBINFO', 'Feedback Information'),
  ('LABEL_CSTIME', 'Control Stop Time'),
  ('LABEL_CRFAULT', 'Component Fault Reference'),
  ('LABEL_FBREFS', 'Feedback Reference'),
  ('LABEL_FBDISC', 'Feedback Discrepancy Time'),
  ('LABEL_APAGENUM', 'Automatism Page'),
  ('LABEL_EPAGENUM', 'Electrical Page'),
  ('DLG_CAPELPLCPARAM', 'PLC Element Parameters'),
  ('LABEL_MSCT', 'MSCT:'),
  ('LABEL_CALLTIME', 'Call Time:');
INSERT INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_COLNAME', 'Name'),
  ('COL_VAL', 'Value');
-- The link dialogs of the layout: input, output, IO module and add-links dialogs, the
-- safety-function combo of their lists and the assignment of safety functions to new links.
-- Other dialogs share some of these keys: a row already there stands.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_NOTASSIGNED', 'Not Assigned'),
  ('LABEL_1SIGNAL', '1 Signal'),
  ('LABEL_2SIGNAL', '2 Signal'),
  ('LABEL_FEEDBACK', 'Feedback'),
  ('LABEL_OUTPUT', 'Output');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('CAPTION_ADDLINKDLG', 'Add Links'),
  ('LABEL_SELZONE', 'Select zone:'),
  ('ZONE_SWALL', '<Show All>'),
  ('PANE_IOMODULES', 'IO Modules'),
  ('LABEL_IOLINKEXISTS', 'The selected element is already linked to an IO module.'),
  ('COL_MATRIX', 'Matrix Code'),
  ('COL_DESC', 'Description'),
  ('COL_ELE', 'Element'),
  ('COL_ISIGNAL', 'In. Signal'),
  ('COL_OSIGNAL', 'Out. Signal'),
  ('PANEL_INPUTE', 'Inputs'),
  ('PANEL_OUTPUTE', 'Outputs'),
  ('BT_ADDNEW', 'Add New'),
  ('LABEL_EMPTY', '<Empty>'),
  ('LABEL_USEDINPUTS', 'Number of used inputs %d of %d'),
  ('LABEL_USEDOUTPUTS', 'Number of used outputs %d of %d'),
  ('LABEL_FROM', 'from'),
  ('LABEL_LINKTO', 'link to:'),
  ('CHECK_SELFROMEL', 'Select link element from existing element connections'),
  ('CHECK_SELFROMLIST', 'Select connections from a list'),
  ('DLG_SRSSELECTSF', 'Pick or create a safety function'),
  ('IDC_STATICINFOSFLINK', 'Pick or create the safety function of each new link to an output, or leave it not assigned.');
-- The layout view's link tool and object moves, and the small dialogs it asks.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_SIGNALS', 'Select signals:'),
  ('LABEL_1SIGNAL', '1 Signal'),
  ('LABEL_2SIGNAL', '2 Signals'),
  ('LABEL_FEEDBACK', 'Feedback'),
  ('DLG_SELECTETYPE', 'Select element type to link:');
-- The link dialogs share this label.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('PANE_IOMODULES', 'I/O Modules');
INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_MOVEELTOCONTAINER', 'Move selected elements to container?'),
  ('MSG_SRELAYAUXRELLINKINFO', 'You can not edit a link between a Safety Relay and a Auxiliary relay, edit the Safety Relay to assign the safety functions.');
INSERT INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_IOLINKERREXIST', 'Element %d is already connected to the IO module %d.'),
  ('MSG_IOLINKERR', 'Can not link IO Module, verify the modules has enough free I/Os');
INSERT INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('ZONE_LABEL', 'Access Point');
-- The layout's container element picker, symbol change and deletion.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('CAPTION_CONTAINERDLG', 'Cabinet elements editor:'),
  ('DLG_LAYCHANGESYMBOL', 'Change Symbol'),
  ('LABEL_SELSYMBOL', 'Select the new symbol to assign to the selected element:'),
  ('MSG_IOMODCHTYPEERR', 'An IO module could not change its type if it has any link.');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_FILTERVIEWALL', '<View All>');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_SHOWBY', 'Show by:'),
  ('MSG_ERRMULTILINK', 'The selected elements must all be of the same class.'),
  ('MSG_SRSRELHASPLDATA', 'The element has associated PL Data, you must dissociate any PL data before trying to change its symbol.');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('CAPTION_PICKTOUT', 'Pick the output of the safety function'),
  ('MSG_ASKCLOSEWITHOUTSAVING', 'Changes will be lost if you close the dialog. Continue?');
INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('NOASSIGN_LABEL', 'Not assigned');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_TRIGEREDSFFROM', 'Safety functions triggered in %s'),
  ('COL_SOURCE', 'Source'),
  ('MSG_ASKDELSFREFSFC', 'Are you sure do you want to remove the selected Safety Function references to this component?'),
  ('DLG_CAPLINKEDITDLG', 'Element link editor:'),
  ('BT_DELETELINKS', 'Delete Links'),
  ('BT_ADDLINKS', 'Add Links'),
  ('MNU_COPYLINKSFROMEL', 'Copy from element...'),
  ('ELEMENT_INPUT', 'Input'),
  ('ELEMENT_OUTPUT', 'Output'),
  ('ELEMENT_CONNECTOR', 'Connector'),
  ('COL_LINKTYPE', 'Link Type'),
  ('MSG_ASKDELALLLINKS', 'Do you want to delete all the links of this element?'),
  ('MSG_ASKCOPYLINKSFROMEL', 'Current element''s links will be removed, do you want to continue?'),
  ('BT_ADDNEWREL', 'Add new relation'),
  ('MSG_IORELEXISTS', 'The specified IO relation is already defined for the selected safety function!'),
  ('MSG_ASKDELSFALLREL', 'Are you sure you want to delete the safety function and all of its reations?'),
  ('MSG_ASKDELIOREL', 'Are you sure you want to delete the IO relation between elements %d and %d?'),
  ('MSG_ASKDELALLREL', 'Are you sure you want to delete all relations'),
  ('LABEL_IOS', 'Inputs And Outputs');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_DBLCLICKEDITSF', 'Double click on entry to edit the triggered safety function');
-- The PLC connection, PLC links, safety relay connection, PLC parameter and Change PLC dialogs.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('ZONE_FILTER', 'Filter by zone:'),
  ('CAPTION_PLCPROP', 'PLC I/O'),
  ('LABEL_CONEL', 'Connected Elements:'),
  ('PANE_INPUTE', 'Inputs'),
  ('PANE_OUTPUTE', 'Outputs'),
  ('PANE_IOMODULES', 'I/O Modules'),
  ('DLG_SRELAYCON', 'Safety Relay Connections'),
  ('MSG_ASKDELLINK', 'Delete link between elements?'),
  ('DLG_CAPELPLCPARAM', 'PLC Parameters:'),
  ('LABEL_CONELPLC', 'Connect element to PLC:'),
  ('LABEL_FBACKPARAM', 'Feedback parameters:'),
  ('IDC_BTCOPYTO', 'Copy to...'),
  ('LABEL_COPYFROM', 'Copy from...'),
  ('COL_PARAM2', 'Parameter'),
  ('COL_VAL', 'Value'),
  ('MSG_ASKPLCCH', 'If you change the PLC the current PLC values will be lost. Do you want to change the PLC?'),
  ('LOG_NOPLC', 'The element %s (%s) is not linked to a PLC.'),
  ('IDC_DLGCAPCHGPLC', 'Change PLC'),
  ('COL_MATRIX', 'Matrix Code'),
  ('LABEL_FUNCDESC', 'Functional Description'),
  ('COL_SOURCE', 'Source'),
  ('COL_DEST', 'Destination'),
  ('MSG_NOMATCHPLCPARAMS', 'The number of parameters of the source PLC is not the same as the destination PLC.
Source PLC parameters will be erased.');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('OK_BUTTON', '&Ok'),
  ('IDC_NOTASSIGNED', 'Not Assigned');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('CAPTION_PICKTOUT', 'Pick the output of the safety function'),
  ('MSG_ASKCLOSEWITHOUTSAVING', 'Changes will be lost if you close the dialog. Continue?');
INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('NOASSIGN_LABEL', 'Not assigned');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_TRIGEREDSFFROM', 'Safety functions triggered in %s'),
  ('COL_SOURCE', 'Source'),
  ('MSG_ASKDELSFREFSFC', 'Are you sure do you want to remove the selected Safety Function references to this component?'),
  ('DLG_CAPLINKEDITDLG', 'Element link editor:'),
  ('BT_DELETELINKS', 'Delete Links'),
  ('BT_ADDLINKS', 'Add Links'),
  ('MNU_COPYLINKSFROMEL', 'Copy from element...'),
  ('ELEMENT_INPUT', 'Input'),
  ('ELEMENT_OUTPUT', 'Output'),
  ('ELEMENT_CONNECTOR', 'Connector'),
  ('COL_LINKTYPE', 'Link Type'),
  ('MSG_ASKDELALLLINKS', 'Do you want to delete all the links of this element?'),
  ('MSG_ASKCOPYLINKSFROMEL', 'Current element''s links will be removed, do you want to continue?'),
  ('BT_ADDNEWREL', 'Add new relation'),
  ('MSG_IORELEXISTS', 'The specified IO relation is already defined for the selected safety function!'),
  ('MSG_ASKDELSFALLREL', 'Are you sure you want to delete the safety function and all of its reations?'),
  ('MSG_ASKDELIOREL', 'Are you sure you want to delete the IO relation between elements %d and %d?'),
  ('MSG_ASKDELALLREL', 'Are you sure you want to delete all relations'),
  ('LABEL_IOS', 'Inputs And Outputs');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_DBLCLICKEDITSF', 'Double click on entry to edit the triggered safety function');
-- Detection-field editor and PLC database manager.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_OSSDS', 'Detection Fields Management'),
  ('LABEL_OSSDS', 'Current Detetion Fields:'),
  ('LABEL_OSSDA', 'Output assignment:'),
  ('COL_CODE', 'Code'),
  ('COL_FIELD', 'Field'),
  ('DLG_CAPPLCSEL', 'PLC Selection:'),
  ('BT_OPEN', 'Open'),
  ('BT_CREATE', 'Create'),
  ('BT_EXIT', 'Exit'),
  ('COL_PARAM2', 'Parameter'),
  ('MSG_ASK_USEDB', 'Use the newly created database as your current database?'),
  ('MSG_INV_DB', 'The selected database has an invalid format. Database could not be opened');
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_FROM', 'From');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('ZONE_NONE', '<Not assigned>'),
  ('ELEMENT_INPUT', 'Input'),
  ('ELEMENT_OUTPUT', 'Output'),
  ('ELEMENT_RESET', 'Reset'),
  ('PANE_IOMODULES', 'IO Module'),
  ('LABEL_ALL', 'All'),
  ('FMT_ACCESORIES_COL', '(%d) items'),
  ('FMT_VALTEST_COL', '(%u) tests'),
  ('COL_CODE', 'Code'),
  ('COL_TYPE', 'Type'),
  ('LABEL_FUNCDESC', 'Functional Description'),
  ('LABEL_MANUDESC', 'Manufacturer Description'),
  ('LABEL_USERCODE', 'User Code'),
  ('CHECK_AUTORESET', 'Auto reset'),
  ('CHECK_EXFROMMATRIX', 'Exclude From Matrix'),
  ('COL_REF', 'Reference'),
  ('COL_MANU', 'Manufacturer'),
  ('COL_LOC', 'Location'),
  ('LABEL_ACCS', 'Accesories'),
  ('LABEL_VALTEST', 'Tests Validations');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_CTRLLOGICCOMP', 'Control Logic'),
  ('LABEL_OTHER', 'Other'),
  ('LABEL_FUNCTYPE', 'Function Type'),
  ('COL_CERTIFICATE', 'Certificate');
INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('ZONE_LABEL', 'Access Point');
-- The components table under the layout: its filter menus, cell drags, searches and certificates.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_ASKCONFIRMCELLDRAG', 'Copy the value of the dragged cell to the selected cells?'),
  ('MSG_NOMOREMATCHES', 'No more matches were found!'),
  ('LABEL_CERT', 'Certificate Information:'),
  ('LABEL_CERTURL', 'Enter Certificate URL:'),
  ('MSG_NOTAWEBLINK', 'Only web links (http or https) are opened: %s');
-- Opening a written workbook.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_NOSPREADSHEETPROG', 'No program opens spreadsheet files on this computer. Set a default application for them on the desktop or install LibreOffice.');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('CHECK_PLCCFG', 'PLC'),
  ('XLS_RELAY', 'Safety Relay:'),
  ('ELEMENT_LOGICBL', 'Logic Block'),
  ('DLG_ESDDLG', 'Embedded Safety Device'),
  ('LABEL_AUXRELAY', 'Auxiliary Relay');
-- The visualization, product database and picture panes.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_CHECKELIST', 'Check/Uncheck items to show/hide:'),
  ('SPIN_FONTSIZE', 'Font size:'),
  ('LABEL_DEFSCALESIZE', 'Default size for elements:'),
  ('CHECK_DRAWZONES', 'Draw zones'),
  ('IDC_CHECKGRAYSCALE', 'Grayscale'),
  ('CHECK_DRAWBIMG', 'Draw background image'),
  ('CHECK_DRAWLINKS', 'Draw connections'),
  ('CHECK_DRAWOPTALL', 'Draw All'),
  ('CHECK_DRAWOPTSEL', 'Only for selected element'),
  ('LABEL_DISPLAY', 'Label display:'),
  ('COL_MATRIX', 'Matrix Code'),
  ('LABEL_USERCODE', 'User Code'),
  ('CHECK_AUTOUPDATEZONES', 'Autoupdate zone on move'),
  ('LABEL_FIELD', 'Field:'),
  ('COL_COUNT', 'Count'),
  ('ELEMENT_ANY', 'Any');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_LIBRARY', 'Library:'),
  ('LABEL_PLFILTER', 'PL Data Source Filter:'),
  ('LABEL_TYPE', 'Type:'),
  ('LABEL_STARTSW', 'Starts with...'),
  ('LABEL_CONTAINS', 'Contains...'),
  ('IDC_STATICDESCRIPCION', 'Description'),
  ('CB_OPT_HASPL', 'Has PL Data source'),
  ('CB_OPT_NOPL', 'Missing PL Data source'),
  ('CB_OPT_ANYPL', 'With or Without PL Data source'),
  ('IDC_RISKDATAFRM_SAVEIMG_DETALLE', 'Save...'),
  ('IDC_LOADDETAILIMGVID', 'From video...');
INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_REF', 'Reference');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_ACCESORIES', 'List of accessories'),
  ('COL_QTY', 'Quantity'),
  ('COL_IMGANDREF', 'Image And Reference'),
  ('COL_MANU', 'Manufacturer'),
  ('COL_REF', 'Reference'),
  ('LABEL_MANUDESC', 'Manufacturer Description'),
  ('LABEL_ALL', 'All'),
  ('BT_DELETE', 'Delete'),
  ('BT_ADDNEW', 'Add New'),
  ('BT_ADDFROMDB', 'From database...'),
  ('BT_COPYFROMEL', 'From another element...'),
  ('MSG_ASKACCDELALL', 'Are you sure you want to delete all the accessories?'),
  ('IDC_INPUT_DOCORURL', 'Enter Documentation or Technical''s data URL:');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_ADD', 'Add'),
  ('OK_BUTTON', '&Ok'),
  ('CANCEL_BUTTON', '&Cancel'),
  ('COL_NAME_DESC', 'Description'),
  ('COL_IMG', 'Picture'),
  ('COL_TECHDATA', 'Technical Data'),
  ('LABEL_DOCURL', 'Enter Documentation URL:'),
  ('IDC_INPUT_NORMDESC', 'Enter description:'),
  ('IDC_LOADDETAILIMG', 'Load Image...'),
  ('IDC_FROMURL', 'From URL...'),
  ('LABEL_GOOGLEIMAGESEARCH', 'Web Image Search...'),
  ('IDC_DELETEIMG', 'Delete Image...'),
  ('MNU_VIEWIMAGE', 'View Picture...'),
  ('LABEL_URL', 'Enter an URL:'),
  ('LABEL_PRODUCTURL', 'Enter a valid URL for product:'),
  ('MSG_UDMASKDELITEM', 'Are you sure you want to delete the selected item/s?'),
  ('MSG_NOMOREMATCHES', 'No more matches were found!'),
  ('MSG_ASKCONFIRMCELLDRAG', 'Copy the value of the dragged cell to the selected cells?'),
  ('LABEL_SEARCHON', 'Search on');
INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('DOC_LABEL', 'Documentation');
-- Validation test dialogs, the generic element data editor and the device editors' captions.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_CAP_ELVALCFG', 'Element Validation Configuration'),
  ('DLG_CAPXMLEDITOR', 'Validation Editor'),
  ('BT_DELETE', 'Delete'),
  ('BT_ADDNEW', 'Add New'),
  ('LABEL_COPYFROM', 'Copy from:'),
  ('LABEL_ASKUSERVALV', 'Enter comments:'),
  ('COL_TESTNUM', 'Test Number'),
  ('COL_TYPE', 'Type'),
  ('LABEL_FUNCDESC', 'Functional Description'),
  ('COL_DESC', 'Description'),
  ('COL_METHOD', 'Method'),
  ('BT_ADDFROMDB', 'Add From Database'),
  ('BT_SAVECFG', 'Save Config'),
  ('BT_LOADCFG', 'Load Config'),
  ('MSG_ASK_VALSUBST', 'Are you sure you want to replace current element validation configuration?'),
  ('MSG_EL_NOVALDATA', 'Selected element has no validation data, nothing was done.'),
  ('MSG_ERR_SCTP', 'ERROR: Could not save validation configuration file.'),
  ('MSG_WAR_DUPTN', 'Warning: there are duplicated test numbers in the validation, you should correct this'),
  ('LABEL_ABNORMAL', 'Abnormal'),
  ('LABEL_NORMAL', 'Normal'),
  ('LABEL_IOCHECK', 'IO-Check'),
  ('DLG_GENELDATA', 'Generic Element Data for: %s'),
  ('COL_REF', 'Manufacturer''s Reference'),
  ('COL_MANU', 'Manufacturer'),
  ('LABEL_EMPTYFNO_O', 'Note: Empty fields will not be overwritten.'),
  ('LABEL_ACCS', 'Accessories'),
  ('DLG_EMSDLG', 'Embedded Electromechanical Safety Device');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('OK_BUTTON', 'OK'),
  ('CANCEL_BUTTON', 'Cancel'),
  ('IDC_ADD', 'Add'),
  ('IDC_INPUT_NORMDESC', 'Enter description:'),
  ('BT_ADDFROMMANAGER', 'From Template Manager');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('BT_LOADFILE', 'From file'),
  ('LABEL_BTMNUOPT', 'Options'),
  ('LABEL_ELONCH', 'Elements on Channel %d'),
  ('IDV_FRAMSUBSYSTTXT', 'Subsystems:'),
  ('DLG_ESSEDITORDLG', 'Embedded Safety Solution Editor');
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_REPLACEVALS', 'Replace existing validations?');

-- Element import, export and set viewer dialogs; the PL data grid's header.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_ELEMENTS_NOPLDATA', 'Elements without PL data'),
  ('MSG_ELEMENTS_NOPLDATA', 'The following layout elements have no PL data. Do you want to continue with the export?'),
  ('COL_MATRIX', 'Matrix Code'),
  ('COL_TYPE', 'Type'),
  ('COL_ELE', 'Element'),
  ('COL_ZONE', 'Access Point'),
  ('LABEL_USERCODE', 'User Code'),
  ('LABEL_FUNCDESC', 'Functional Description'),
  ('ELEMENT_INPUT', 'Input'),
  ('ELEMENT_OUTPUT', 'Output'),
  ('PANE_LOGICBLOCKS', 'Logic'),
  ('ZONE_NONE', '<Not assigned>'),
  ('IDD_ELEMENTEXPORTDLG', 'Export elements:'),
  ('IDD_ELEMENTIMPORTDLG', 'Import elements from external file:'),
  ('LABEL_TOTALELCOUNT', 'Total number of elements:'),
  ('LABEL_TOTALPLCCOUNT', 'Number of PLCs:'),
  ('BT_CHECKINCLUDEPLC', 'Export connected PLCs'),
  ('BT_CHECKPREVIEWBG', 'Preview background'),
  ('BT_SAVECFG', 'Save'),
  ('BT_LOADCFG', 'Open'),
  ('OK_BUTTON', 'OK');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('PROP_PROPIERTY', 'Property'),
  ('OK_BUTTON', '&Ok'),
  ('CANCEL_BUTTON', '&Cancel');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('COL_VAL', 'Value');
-- The calculators of guard distances, reaching over and reaching through openings.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_DLGCAPTIONEN294', 'Protection device'),
  ('LABEL_PREVIOUSDS', 'Previous safety distance: %.0f mm'),
  ('IDC_DLGEN294ERR1', 'For heights >= %d mm, the installation of a perimeter protection is not required.'),
  ('IDC_DLG13855ERRH', 'Height must be >= 200 mm'),
  ('IDC_DLGEN13855R', 'a=%d mm , b=%d mm , Cro=%d mm'),
  ('IDC_DLGEN13855CRO', 'a=%d mm , b=%d mm , Cro= Not required.'),
  ('IDC_DLGCAPTIONEN294_4', 'Safety distance for holes:'),
  ('IDC_DLGCAPTIONEN294_3', 'Movement limitation:'),
  ('IDC_DLGCAP13855_3', 'Mobile safeguard with interlock'),
  ('IDC_DLGCAP13855_4', 'Mobile safeguard with interlock and aperture opening time'),
  ('IDC_STATICAPSIZE', 'Aperture size when opening (e) in mm:'),
  ('IDC_APMOVSPD', 'Aperture movement speed (v) in m/s:'),
  ('IDC_DLGEN394DISTANCE', 'Safety distance'),
  ('LABEL_HASOBERTURES', 'Structure has apertures'),
  ('LABEL_NOOBERTURES', 'Structure without apertures'),
  ('LABEL_TYPE', 'Type:'),
  ('LABEL_SFAPTYPE', 'Safeguard aperture type:'),
  ('LABEL_BODYPARTC', 'Body part:'),
  ('LABEL_13855INVALIDE', 'Invalid aperture size for safeguard e = %0.0f. Reduce stop time or safeguard speed'),
  ('LABEL_13855INVALIDE2', 'Invalid aperture size for safeguard e = %0.0f. Reduce e value.'),
  ('IDC_13855_DSMM2', '- %s, safeguard aperture %s, e = %0.0f mm'),
  ('IDC_EN13855-INVSIZE', 'Size of hole is not valid'),
  ('IDC_EN294_4ERR1', 'Size of hole is not valid for the selected body part'),
  ('IDC_EN294_4ERR2', 'You must select a type of hole and a body part'),
  ('IDC_EN294_4ERR3', 'You must enter a size for the hole.
The size of the hole will depend on the selected body part.'),
  ('IDC_EN294_4ERR4', '- %s, hole %s, a = %d mm, ds = %d mm'),
  ('MSG_IMGLOAD_ERR', 'Image file %s not found');

-- Vibration, noise and start-up prevention calculators.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_DLGCAPTIONEN1032', 'EN-1032 Vibration Calculation'),
  ('IDC_EN1032NOMCREQ', 'No additional measures are required'),
  ('IDC_EN1032YESMCREQ', 'Additional measures are required'),
  ('IDC_EN1032RESULTFMT', 'A(8) = ahw * sqr(T/8)' || char(13, 10) || 'A(8) = %.02f m/s²' || char(13, 10) || 'Time (T) = %.02f hours' || char(13, 10) || 'Vibration (ahw) = %.02f m/s²'),
  ('IDC_EN1032DOMINANTAXISX', 'Dominant axis X'),
  ('IDC_EN1032DOMINANTAXISY', 'Dominant axis Y'),
  ('IDC_EN1032DOMINANTAXISZ', 'Dominant axis Z'),
  ('IDC_EN1032SELECTVIBTYPE', 'You must select a type of vibration for calculation.'),
  ('IDC_EN1032NOTIME', 'Enter the exposure time (T) and valid vibration values.'),
  ('IDC_DLGCAPTIONEN1032BODY', 'Calculation of whole body vibration'),
  ('LABEL_COMPLEMC', 'Complementary measures:'),
  ('IDC_DLGCAPTIONEN11200', 'Acoustics'),
  ('IDC_EN11200EPIIMG', 'You should select an image of the hearing protection for the corrective measure or provide a description with additional information.'),
  ('IDC_DLGEN1120080DBANOTS', 'The 80 dB(A) lower exposure action value is not exceeded.'),
  ('IDC_DLGEN11200135DBGT', 'Peak > 135 dB(C)'),
  ('IDC_DLGEN11200135DBANOTS', 'The 135 dB(C) peak action value is not exceeded.'),
  ('IDC_EN11200METHOD', 'Measurement method:'),
  ('IDC_DLGEN11200SPOWERA', 'Lwa = A-weighted sound power level of the machine.'),
  ('IDC_DLGEN11200SPOWERAWP', 'Laeq = daily noise exposure level LEX,8h (A-weighted) at the workplace.'),
  ('IDC_DLGEN11200R1', 'The machine has no operator.' || char(13, 10) || 'Define the operator''s position as a path or as a surface at a fixed distance from the reference surface.' || char(13, 10) || 'Use ISO 11203 with Q2.'),
  ('IDC_DLGEN11200R2', 'No work stations can be defined.' || char(13, 10) || 'Use the relation between sound power and sound pressure for the calculation.' || char(13, 10) || 'Use ISO 11203 with Q1.'),
  ('IDC_DLGEN11200R3', 'The machine has an operator.' || char(13, 10) || 'Work stations can be defined.' || char(13, 10) || 'No semi-anechoic measurements can be made.' || char(13, 10) || 'No measurements can be made in situ.' || char(13, 10) || 'Use the relation between sound power and sound pressure for the calculation.' || char(13, 10) || 'Use ISO 11203 with Q1.'),
  ('IDC_DLGEN11200R4', 'The machine has an operator.' || char(13, 10) || 'Work stations can be defined.' || char(13, 10) || 'Semi-anechoic measurements can be made.' || char(13, 10) || 'Use ISO 11201.'),
  ('IDC_DLGEN11200R4M', 'The machine has an operator.' || char(13, 10) || 'Work stations can be defined.' || char(13, 10) || 'Semi-anechoic measurements cannot be made.' || char(13, 10) || 'Measurements can be made in situ.' || char(13, 10) || 'No great precision is needed.' || char(13, 10) || 'Use ISO 11202.'),
  ('IDC_DLGEN11200R5', 'The machine has an operator.' || char(13, 10) || 'Work stations can be defined.' || char(13, 10) || 'Semi-anechoic measurements cannot be made.' || char(13, 10) || 'Great precision is needed.' || char(13, 10) || 'Use ISO 11204.'),
  ('IDC_DLGEN11200MISSINGMETHOD', 'You must specify a measurement method.'),
  ('IDC_DLGEN11200MISSINGLWA', 'You must specify a value for Lwa when Laeq > 80.'),
  ('IDC_DLGCAPTIONCONSIGNA', 'Prevention of unexpected start-up'),
  ('IDC_DLGEN1037TAB1ELEC', 'Electrical:'),
  ('IDC_DLGEN1037TAB1HID', 'Hydraulics:'),
  ('IDC_DLGEN1037TAB1NEUMA', 'Pneumatics:'),
  ('IDC_DLGEN1037TAB3MECA', 'Mechanical:'),
  ('IDC_DLGEN1037ERR1', 'You must choose at least one measure against unexpected start-up.');
-- The layout page of the report and the layout document exported alone.
INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('ERROR_FILE_INUSE', 'File is in use by another application or file is write protected.
Could not generate report.'),
  ('PRJNAME_LABEL', 'Project Name:');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_LAYOUT', 'Layout'),
  ('LABEL_PRJDESC', 'Project description:'),
  ('LABEL_CO', 'Company:'),
  ('IDC_SPRJDATE', 'Date:');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_LAYOUTTITLE', 'INPUT AND OUTPUT ELEMENT DISTRIBUTION'),
  ('LABEL_LEGEND', 'ELEMENTS LEGEND');
-- The norm calculators' bases and the surface-temperature and radiation pre-calculations.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_MCREQUIRESSF', 'The corrective measure requires a safety function.' || char(10) || 'Do you want to continue anyway?'),
  ('MSG_ERRAPLR', 'You must assign a PLr before continuing'),
  ('IDC_INPUT_MANUALINFO', 'Information for the instruction manual:'),
  ('IDC_INPUT_NORMDESC', 'Enter description:'),
  ('IDC_TABVALERROR', 'Error: could not get a valid value inside the table.'),
  ('IDC_DLGCAPTIONEN563', 'Calculation of surface temperature'),
  ('LABEL_MDUNITS', 'Measured temperature unit:'),
  ('IDC_EN563R1', 'Measured temperature: %d °C' || char(13) || char(10) || 'Material: %s' || char(13) || char(10)
     || 'Contact time: %s' || char(13) || char(10) || 'Burn threshold: %d °C'),
  ('IDC_EN563R2', 'Measured temperature: %d °C' || char(13) || char(10) || 'Material: %s' || char(13) || char(10)
     || 'Contact time: %s' || char(13) || char(10) || 'Burn threshold: %d °C to %d °C'),
  ('IDC_EN563YESMC', 'Corrective measures are needed, the temperature exceeds or is within the burn threshold.'),
  ('IDC_EN563NOMC', 'No corrective actions are required, the temperature is below the burn threshold.'),
  ('IDC_DLGCAPTIONRADIATIONS', 'Radiation calculation'),
  ('IDC_SELSUSTANCIASCAT', 'Category:'),
  ('IDC_NOTCOMPUTED', 'Not computed'),
  ('ERR_NORAD_TAB', 'ERROR: Could not open radiation table'),
  ('ERR_NOFREQ_TAB', 'ERROR: Could not open frequency table EN-12198-B6-B7'),
  ('IDC_DLGRADIATIONSEL', 'You must select a radiation type.'),
  ('IDC_DLGRADIATIONCALCREQ', 'You should make a calculation before continuing'),
  ('IDC_DLGRADIATIONR1', 'Effective irradiance Eeff = %f W/m² - Category %d'),
  ('IDC_DLGRADIATIONR2', 'Effective radiance Leff = %f W/(m²·sr) - Category %d'),
  ('IDC_DLGRADIATIONFREQREQ', 'You must select the range of frequency for Category 4'),
  ('IDC_DLGRADIATIONFREQR', 'Frequency range: %s - Category %d'),
  ('IDC_DLGRADIATIONEFINT', 'Electric field intensity E:'),
  ('IDC_DLGRADIATIONMFINT', 'Magnetic field intensity H:'),
  ('IDC_DLGRADIATIONMINDUCTION', 'Magnetic induction B:'),
  ('IDC_DLGRADIATIONPEQ', 'Equivalent power density Peq:');
-- The texts the danger-signal and approach-speed calculators share.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_EN842MSG1', 'You should select an EPI image as corrective measure or give a description as additional information'),
  ('IDC_EN842MSG2', 'There is no EPI image defined, do you want to continue?'),
  ('IDC_EN842ERR1', 'You must enter a description for the touch signal'),
  ('IDC_EN842ERR2', 'You must enter a description for the audible signal'),
  ('IDC_EN842ERR3', 'You must specify the location of the sign'),
  ('IDC_EN842ERR4', 'No additional information is specified, you must enter additional information if no EPI image was selected.'),
  ('IDC_EN842ERR5', 'ERROR: Missing image file for EN-842.'),
  ('IDC_EN842_ZONEA', 'Zone A:'),
  ('IDC_EN842_ZONEB', 'Zone B:'),
  ('IDC_EN999DISTSEG', 'Safety distance'),
  ('IDC_EN999BEANSNOTES2', 'For industrial applications, a height (H) less than 300 mm above the reference plane is recommended.'),
  ('IDC_EN999BEANSNOTES', 'For industrial applications height of lowest beam (Hi) max. 300 mm, minimum height of highest beam (Hu) 900 mm.'),
  ('IDC_EN999ANGLENOTGREAT180', 'Angle could not be greater than 180 degrees'),
  ('IDC_EN999ANGULARAPPNOT0', 'Angle for angular approach could not be 0.'),
  ('IDC_EN999BEANDIST70', 'Distance between beams must be ≤ 70 mm.'),
  ('IDC_EN999BEANDISTNOT0', 'Distance between beams must be > 0 mm'),
  ('IDC_EN999BEANSNOTLESS70', 'Distance could not be greater than 70 mm'),
  ('IDC_EN999HEIGHTDETNOT0', 'Height of detection zone could not be 0 mm.'),
  ('IDC_EN999HEIGHTGREATER', 'Height must be ≥ %d'),
  ('IDC_EN999HEIGHTLEQ', 'Height must be ≤ %d'),
  ('IDC_EN999HEIGHTNOT1000', 'Height could not be > 1000 mm'),
  ('IDC_EN999MULTI900', 'Beams heights 400 and 900'),
  ('IDC_EN999MULTI1100', 'Beams heights 300, 700 and 1100'),
  ('IDC_EN999MULTI1200', 'Beams heights 300, 600, 900 and 1200'),
  ('IDC_EN999OTROSBEAN750', 'For industrial applications, a height of 750 mm above the reference plane is recommended');
-- Reaching over structures, crushing gaps, the lower limbs under a structure, the information page.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_DLGEN294TAB1', 'A=%d mm , B=%d mm , C=%d mm'),
  ('IDC_DLGEN294TAB2', 'A=%d mm , B=%d mm , C= Not required.'),
  ('IDC_DLGEN294ERR2', 'There is no height close to the specified.'),
  ('MSG_REQUIREADDMEASURE', 'A structure lower than 1400 mm needs additional safety measures.'),
  ('CHECK_USELOWRISKTAB', 'Use low risk table'),
  ('IDC_DLGCAPTIONEN394', 'Minimum safety space'),
  ('IDC_DLGCAPTIONEN811', 'Structure for protection of lower limbs:'),
  ('IDC_EN811_ERR1', 'You must enter a size for the hole.
Size depends on selected case.'),
  ('IDC_EN811_ERR2', 'You must select a case.'),
  ('IDC_EN811_ERR3', 'Hole size is not valid for selected case'),
  ('IDC_DLGCAPTIONRPTINFO', 'Information for the report:'),
  ('IDC_DETAILIMAGE', 'Detail Image');
-- The report writer's texts.
INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_TOC', 'TABLE OF CONTENTS'),
  ('MODO2_LABEL', 'Mode:'),
  ('STEP_LABEL', 'Step:'),
  ('RISK_LABEL', 'Risk'),
  ('DESC_LABEL', 'Description'),
  ('TASK_LABEL', 'Task'),
  ('ZONEDIST_LABEL', 'Hazardous Access Point Distribution'),
  ('LABEL_REQMATRIX', 'Requirements matrix of the layout'),
  ('LABEL_REQMATRIX_INPUT', 'Input element'),
  ('LABEL_REQMATRIX_OUTPUTS', 'Acts on'),
  ('LABEL_REQMATRIX_SF', 'Safety functions'),
  ('LABEL_APOINTIMG', 'ACCESS POINT IMAGE'),
  ('LABEL_MACHINEINFO', 'MACHINE INFORMATION'),
  ('MODSN_LABEL', 'Model and serial num.:'),
  ('MDESC_LABEL', 'Description:'),
  ('FABNAME_LABEL', 'Manufacturer name:'),
  ('PRJINFO_LABEL', 'Project Information:'),
  ('COMPANYPRJ_LABEL', 'Company in charge of Project:'),
  ('AUTH_LABEL', 'Project author:'),
  ('PRJDATE_LABEL', 'Project Date:'),
  ('FILE_NAME', 'File name:'),
  ('LASTM_LABEL', 'Last modification:'),
  ('PRINTDATE_LABEL', 'Print Date:'),
  ('SOFTVER_LABEL', 'Software Version:'),
  ('ISOVER_LABEL', 'Standard Version:'),
  ('CERT_LABEL', 'Certificate Information: '),
  ('RPTNONCERT_LABEL', 'Report is not certified.'),
  ('DIGITFIRM_LABEL', 'Digital signature: '),
  ('UGENCERT_LABEL', 'Certificate generated by user: '),
  ('PRJMAN_LABEL', 'Project manager: '),
  ('GENTIME_LABEL', 'Generation time: '),
  ('RISK_EVAL_LABEL', 'Risk evaluation:'),
  ('RPT_PAGEOF', 'Page %1 of %2'),
  ('LABEL_VALPRJINFO', 'Project Validation Report:'),
  ('LABEL_VALDATE', 'Validation Date:'),
  ('MC_LABEL', 'Proposed Corrective Measures'),
  ('LABEL_HSUMMARY', 'Hazards Summary'),
  ('COL_NRISKS', 'Number. Hazards'),
  ('PRERESULT_LABEL', 'Preliminary result: '),
  ('RISKLVL_LABEL', 'Hazard level: '),
  ('HRN_LABEL', 'Risk level (HRN):'),
  ('CURSAFEG_IMG', 'Current safeguards images'),
  ('IRISKV_LABEL', 'Initial Risk Evaluation'),
  ('FRISKV_LABEL', 'Final Risk Evaluation'),
  ('SUST_TITLE', 'Hazardous substances'),
  ('SUST_NAME', 'Substance'),
  ('SUST_RPHRASES', 'R phrases'),
  ('SUST_VLAED', 'Daily limit (8-hour TWA)'),
  ('SUST_VLAEC', 'Short-term limit (STEL)'),
  ('SUST_ED', 'Daily exposure (ED)'),
  ('SUST_EC', 'Short-term exposure (EC)'),
  ('SUST_EXPTIME', 'Exposure time'),
  ('MCNUM_LABEL', 'Corrective measure num. %d'),
  ('NOAPPLY2_LABEL', 'Not applied'),
  ('MCRESULT_LABEL', 'Result:'),
  ('PLR_LEVEL', 'Assigned PLr = %c'),
  ('LABEL_APPNORMS', 'Applied Normative/s:'),
  ('LABEL_PHYLIMITS', 'Physical Limits:'),
  ('PLR_LABEL', 'PERFORMANCE REQUIRED LEVEL (PLr):'),
  ('IDC_STATICREASO', 'Reasoning: '),
  ('PLRNODEF_LABEL', 'PLr is not defined.'),
  ('PLRDIRECT_LABEL', 'PLr is defined directly.'),
  ('LABEL_IHANA', 'Initial Hazard Assessment'),
  ('LABEL_FHANA', 'Final Hazard Assessment'),
  ('LABEL_HCOLLABAPP', 'Hazard due to collaborative Applications'),
  ('LABEL_BPARAMS15066', 'Body part parameters according to ISO/TS 15066'),
  ('LABEL_EMAX', 'Permissible Energy (EMax):'),
  ('LABEL_KCONST', 'Corporal body constant (k):'),
  ('LABEL_MH', 'Effective body mass (mh):'),
  ('LABEL_IESTPARAMS', 'Initial estimated parameters : '),
  ('LABEL_FESTPARAMS', 'Final estimated parameters : '),
  ('LABEL_CAREA', 'Contact Area (A):'),
  ('LABEL_MPMASS', 'Mobile Parts Mass (M):'),
  ('LABEL_PLMASS', 'Payload Mass (ml) :'),
  ('LABEL_VREL', 'Relative Speed (vRel):'),
  ('LABEL_APFORCE', 'Applied Force (Ft):'),
  ('LABEL_CALCFT', 'Calculated Force (Ft):'),
  ('LABEL_CALCPR', 'Calculated Pressure (Pr):'),
  ('LABEL_EMR', 'Effective Mass (mR):'),
  ('LABEL_CALCER', 'Calculated Transfered Energy (Er):'),
  ('LABEL_CRMU', 'Calculated Reduced Mass'),
  ('REPORT_LSTNORMS', 'List of used normatives'),
  ('MANUAL_INFO_LABEL', 'INSTRUCTION MANUAL REPORT'),
  ('RISKDESC_LABEL', 'Risk description'),
  ('COMMENTS_LABEL', 'Comments');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_SMACHINEBUILDDATE', 'Build Date:'),
  ('IDC_LIMITSMMA', 'Modes of Machine Assessment'),
  ('IDC_LIMITSLMA', 'Life-cycle of Machine Assessment'),
  ('IDC_LIMITSATQE', 'Anticipated Training, Qualifications and Experience'),
  ('IDC_LIMITSENV', 'Environmental Limits'),
  ('IDC_LIMITSES', 'Energy Sources'),
  ('LABEL_CSPACES', 'Confined Spaces'),
  ('LABEL_STARUP', 'Startup'),
  ('LABEL_SETUPADJ', 'Setup / Adjustment'),
  ('LABEL_OPERATIONNA', 'Operation (Normal / Abnormal)'),
  ('LABEL_MWENERGY', 'Maintenance with Limited Energy'),
  ('LABEL_SANITATION', 'Sanitation'),
  ('LABEL_OTHERS', 'Others'),
  ('LABEL_INSTALLATION', 'Installation'),
  ('LABEL_OPERATION', 'Operation'),
  ('LABEL_DISASSEMBLY', 'Disassembly'),
  ('LABEL_REMOVDEM', 'Removal / Demolition'),
  ('LABEL_LIFTSRANS', 'Lift and Transportation'),
  ('LABEL_OPERATORS', 'Operators'),
  ('LABEL_MAINTENANCE', 'Maintenance'),
  ('LABEL_EGTECH', 'Engineer / Technician'),
  ('LABEL_SUPERV', 'Supervision'),
  ('LABEL_OTHERP', 'Other personnel'),
  ('LABEL_SPHYREQ', 'Special physical requirements'),
  ('LABEL_TEMP', 'Temperature'),
  ('LABEL_HUMIDITY', 'Humidity'),
  ('LABEL_ELEVATION', 'Elevation'),
  ('LABEL_MOVRANGE', 'Range of movement'),
  ('LABEL_EXTSREQ', 'External Space Requirements (perimeter/overhead)'),
  ('LABEL_EXPACONT', 'Exposure to other airborne contaminants'),
  ('LABEL_VIBLVLS', 'Vibration Levels (qualitative estimates)'),
  ('LABEL_NOISELVLS', 'Noise Levels'),
  ('LABEL_EPOWCIR', 'Electrical power circuits'),
  ('LABEL_ECTRLCIR', 'Electrical control circuits'),
  ('LABEL_PNEUFCOND', 'Pneumatic supply feed/condition'),
  ('LABEL_HYDFCOND', 'Hydraulic supply feed/condition'),
  ('LABEL_VACUUM', 'Vacuum'),
  ('LABEL_STEAM', 'Steam'),
  ('LABEL_WATER', 'Water'),
  ('IDC_SPROJECTDATA', 'Project Data:'),
  ('IDC_SMACHINEDATA', 'Machine Data:'),
  ('LABEL_INTENDEDUSE', 'Intended Use'),
  ('LABEL_PRODUCTPRO', 'Product Produced'),
  ('LABEL_PRODUCTIN', 'Product Input'),
  ('LABEL_PRODUCTOUT', 'Product Output'),
  ('LABEL_PRORATE', 'Product Rate'),
  ('LABEL_MACHINELIMITS', 'Machine Limits:'),
  ('LABEL_REGULANDSTD', 'Regulation and Standards'),
  ('LABEL_APPREGUL', 'Applicable regulations'),
  ('LABEL_RSTD', 'Relevant Standards'),
  ('LABEL_RTSPEC', 'Relevant Technical Specifications'),
  ('LABEL_SAFETYDS', 'Relevant Safety Datasheets'),
  ('LABEL_CLEANMM', 'Cleaning methods and materials'),
  ('IDC_TABEXPUSER', 'Experience of Use'),
  ('LABEL_EXPC1', 'Accidents, indicents or malfunction history'),
  ('LABEL_EXPC2', 'Damage history to health'),
  ('LABEL_EXPC3', 'Experience of Users'),
  ('LABEL_EXPERGOP', 'Relevant ergonomic principles'),
  ('IDC_RPTOPT2', 'Hazard Analysis'),
  ('LABEL_TASK', 'Task:'),
  ('LABEL_RSTAB', 'Risk summary table'),
  ('LABEL_REQPROC', 'Process requirements:'),
  ('LABEL_REQFUNC', 'SF requirements:'),
  ('LABEL_SFCOND', 'Success conditions:'),
  ('LABEL_NOPYEAR', 'Nº of operations per Year (nop):'),
  ('CHECK_SCORINGDEF', 'Scoring''s Definitions'),
  ('COL_FACTOR', 'Factor'),
  ('COL_GUIDANCE', 'Guidance'),
  ('COL_HRNR', 'HRN Result'),
  ('COL_MINV', 'Min. value'),
  ('COL_MAXV', 'Max. value'),
  ('LABEL_HRNMATRIX', 'HRN matrix'),
  ('LABEL_MODULEDATA', 'module data');
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_SIGNED', 'Signed:');
INSERT OR IGNORE INTO [HRNGAP_UI_EN] (CtrlID, Descripcion) VALUES
  ('RPT_LABEL_ISTATUS', 'Current state (HRN Gap):'),
  ('RPT_IMC', 'Current corrective policies'),
  ('RPT_STATUSNUM', 'Correction measure %d');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_STATICFUNCNAME', 'Safety Function Name:'),
  ('IDC_STATICFUNCTYPE', 'Safety Function Type:'),
  ('IDC_STATICFUNCEVENT', 'Trip cause event:'),
  ('IDC_STATICFUNCREACT', 'Reaction:'),
  ('IDC_STATICSAFESTATE', 'Safety state:');
-- The protective-device distance, protective-structure, access-opening, danger-signal and substance calculators.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_DLGCAPTIONSUSTANCIAS', 'Calculation of maximum exposure value:'),
  ('IDC_SUSTANCIASUNITS1', 'milligrams per cubic meter (mg/m3)'),
  ('IDC_SUSTANCIASUNITS2', 'parts per million (ppm)'),
  ('IDC_SUSTANCIASUNITS3', 'fibers per cubic centimeter (fib / cc)'),
  ('IDC_SUSTANCIATHOURS', 'Hours'),
  ('IDC_SUSTANCIATMIN', 'Minutes'),
  ('IDC_SUSTANCIASERR1', 'ERROR: The substance is not on the database'),
  ('IDC_SUSTANCIASERR2', 'The selected substance has no units in ppm (gaseous) for long periods,in order to add this substance you should change the units of concentration to mg/m3 (solid). The conversion of units of ppm to mg/m3 is not possible.'),
  ('IDC_SUSTANCIASERR3', 'The selected substance has no units in ppm (gaseous) for short periods,in order to add this substance you should change the units of concentration to mg/m3 (solid). The conversion of units of ppm to mg/m3 is not possible.'),
  ('IDC_SUSTANCIASERR4', 'Can not compute 8-hour TWA in ppm because 8-hour TWA is not specified in mg/m3.'),
  ('IDC_SUSTANCIASERR5', 'Can not compute 8-hour TWA in mg/m3 because 8-hour TWA is not specified in ppm.'),
  ('IDC_SUSTANCIASERR6', 'Can not compute STEL in ppm because STEL is not specified in mg/m3.'),
  ('IDC_SUSTANCIASERR7', 'Can not compute STEL in mg/m3 because STEL is not specified in ppm.'),
  ('IDC_SUSTANCIASERR9', 'The substance does not have any STEL, can not add the substance to the mix. Change units of time to hours if you want to add the substance.'),
  ('IDC_SUSTANCIASERR10', 'The selected substance already exists, it won''t be added'),
  ('IDC_SUSTANCIASERR11', 'You must select the substance of the mixture to which you want to get its biological limit'),
  ('IDC_SUSTANCIASERR12', 'ERROR: No data available for the selected substance.'),
  ('IDC_SUSTANCIASERR13', 'ERROR: There is no agent in the table'),
  ('IDC_SUSTANCIASERR14', 'Select the units you want to use for calculation'),
  ('IDC_SUSTANCIASERR15', 'Not applicable in %s'),
  ('IDC_SUSTANCIASERR17', 'ERROR: Could not find the substance.'),
  ('IDC_SUSTANCIASERR18', 'NOT ALLOWED'),
  ('IDC_SUSTANCIASERR19', 'You must add at least one substance to the mix'),
  ('IDC_SUSTANCIASERR20', 'The substance ''%s'' has no biological limit. You must assign one to continue'),
  ('IDC_SUSTANCIASERR23', 'Enter an exposure time of 0 or more.'),
  ('IDC_DLGCAPTIONSELSUSTANCIAS', 'Select substance:'),
  ('IDC_SELSUSTANCIASMETHOD', 'Search method:'),
  ('IDC_SELSUSTANCIASSEARCH1', 'Starting with the specified word'),
  ('IDC_SELSUSTANCIASSEARCH2', 'Containing the specified word'),
  ('IDC_SELSUSTANCIASNAME', 'Enter word to search:'),
  ('IDC_SELSUSTANCIASLOCATED', 'Located substances:'),
  ('IDC_SELSUSTANCIASCM', 'Carcinogen or mutagen:'),
  ('IDC_SUSTANCIASFRASESR', 'R phrases'),
  ('IDC_SUSTANCIASNOTAS', 'Notes:'),
  ('IDC_SUSTANCIASERR16', 'Could not locate description for Frase R: %d'),
  ('IDC_SELSUSTANCIASERR1', 'You must select a substance from the list'),
  ('MSG_SELAGENT', 'You must select a chemical agent from the list'),
  ('LABEL_NOTSPECIFIED', 'Not specified'),
  ('IDC_DLGCAPTIONEN626', 'Correction measures for hazardous substances:'),
  ('MSG_ERRNOSUBSTANCE', 'ERROR: Substance not found'),
  ('IDC_DLGCAPTIONEN547_3', 'Hole calculation:'),
  ('IDC_EN547_3ERR1', 'Can not obtain value %s for %s'),
  ('IDC_EN547_3ERR2', 'Can not calculate hole size for point %s'),
  ('IDC_DLGCAPTIONEN842', 'Signs of warning or danger:'),
  ('IDC_EN842VSIGNS', 'Visual signs:'),
  ('IDC_EN842ASIGNS', 'Audible signs:'),
  ('IDC_EN842TSIGNS', 'Touch signs:'),
  ('IDC_DLGCAPTIONEN999', 'Calculation of safety distance:'),
  ('IDC_EN999ESCANERDLGMULTI', 'Calculation of safety distance with multiple beams'),
  ('IDC_EN999WALL', 'Wall used for machine startup in perpendicular approach'),
  ('IDC_EN999PERAPP', 'Perpendicular approach'),
  ('IDC_EN999PLAPP', 'Parallel approach'),
  ('IDC_EN999ANAPP', 'Angular approach'),
  ('IDC_WORKSAFEG', 'Device works as safeguard'),
  ('BT_PREVENT_START', 'Device prevents machine start-up'),
  ('LABEL_NOTREQUIRED', 'Not required'),
  ('IDC_EN999OTROSDLG', 'Calculation of safety distance:'),
  ('IDC_EN999ESCANERDLG', 'Scanners'),
  ('IDC_EN999_SCANNER_SERROR90', 'Note: Response time: Tm + Ts should be < 90 ms'),
  ('IDC_EN999_SCANNER_VBTOL', 'Tolerance: %d mm'),
  ('IDC_EN999_SCANNER_ERRRES', 'Scanner resolution must be <= 200 mm.'),
  ('IDC_EN999_SCANNER_ERRRESHANDS', 'For the approach of the hands the scanner resolution must be from 1 to 40 mm.'),
  ('DLG_CAP_ISO13857', 'Protection structure for upper and lower limbs'),
  ('LABEL_UPPERLIMBS', 'Upper limbs'),
  ('LABEL_LOWERLIMBS', 'Lower limbs'),
  ('LABEL_SHASAHOLE', 'Structure has a hole'),
  ('LABEL_SLOTOB65', 'Slot opening is <= 65 mm'),
  ('LABEL_THUMBEX', 'Length of the slot is ≤65mm, thumb acts as a stop, distance reduced to ≥200mm'),
  ('IDC_EN294_4ERR5', 'You must enter a size for the hole.');

INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_GOOGLEAPIKEY', 'Google API Key:'),
  ('LABEL_SEARCHENGINEID', 'Search Engine ID:'),
  ('LABEL_GETKEYANDID', 'Get the Key and Id');

INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_GOOGLEIMGSEARCH', 'Google Image Search'),
  ('LABEL_SEARCHDB', 'Search'),
  ('LABEL_QUERY', 'Query:'),
  ('LABEL_GCSESETTINGS', 'Search''s advanced parameters:'),
  ('LABEL_CSEIMGSIZE', 'Size:'),
  ('LABEL_DOMAIN', 'Domain'),
  ('LABEL_ICON', 'Icon'),
  ('LABEL_SMALL', 'Small'),
  ('LABEL_MEDIUM', 'Medium'),
  ('LABEL_HUGE', 'Huge'),
  ('LABEL_LARGE', 'Large'),
  ('LABEL_XLARGE', 'Extra large'),
  ('LABEL_XXLARGE', 'Extra extra large'),
  ('MSG_MISSINGGOOGLEAPIENGINEID', 'ERROR: Google API Id or Engine ID is not set! Go to Edit/Preferences to configure it.'),
  ('MSG_NOIMAGEFOUND', 'No images were found with the specified search parameters'),
  ('MNU_EDITCOPY', 'Copy to clipboard'),
  ('MNU_DOWNLOADFILE', 'Download Image file'),
  ('MNU_COPYIMGURL', 'Copy image URL...'),
  ('MNU_OPENIMGURL', 'Open image URL on browser'),
  ('MNU_OPENLINKURL', 'Open URL link of image source'),
  ('MNU_SEARCHDOMAIN', 'Search by this Domain'),
  ('LB_MASSIMGSEARCH', 'Mass Image Search'),
  ('LB_OVERWRITEEXISTIMG', 'Overwrite existing images'),
  ('LB_PRESSESCCANCEL', 'Press ESC to cancel'),
  ('LB_ESTIMATEDTIME', 'Estimated time');

INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('BT_CFGWEBCAM', 'Change or setup webcam'),
  ('BT_STARTPREVIEW', 'Start preview mode'),
  ('BT_TAKEPHOTO', 'Take Photo'),
  ('IDC_CAMDEVICE', 'Device:'),
  ('IDC_CAMFORMAT', 'Format:'),
  ('IDC_DLGAVICAP', 'Video frame capturer'),
  ('LOADVIDEO_BUTTON', 'Load...'),
  ('IDC_DLGAVICAP_INVREFX', 'Reference to video ''%s'' is not valid, video file does not exist'),
  ('IDC_DLGAVICAP_TEMPERR', 'Could not create temporary file for the capture. Make sure the image folder of the application exists.'),
  ('IDC_DLGAVICAP_INVVIDEOF', 'Could not capture the frame, the decompression engine installed does not support frames extraction.
Recode the video with another compressor.');
-- The PL matrix sheet of the requirements matrix workbook.
INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('XLS_INPUTDESC', 'INPUT COMPONENT DESCRIPTION'),
  ('XLS_MINPLRINPUT', 'MINIMUM PLr OF INPUT DEVICE'),
  ('XLS_MINPLROUTPUT', 'MINIMUM PLr OF OUTPUT DEVICE');

INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('XLS_SHEETNAME', 'SAFETY MATRIX');

INSERT INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_NOUSERCODE', '<NO USER CODE>');

INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('XLS_LOGICB', 'LOGIC BLOCKS'),
  ('XLS_RLOGICB', 'RESET LOGIC BLOCKS'),
  ('XLS_OFF', 'OFF'),
  ('XLS_RESET', 'RESET'),
  ('XLS_NOTASSIGNED', 'NOT ASSIGNED'),
  ('MSG_SRSNOPINPUTSONAP', 'No inputs were generated for the safety matrix, please ensure all inputs have an access point assigned.'),
  ('LABEL_DFIELD', 'DETECTION FIELD DEVICES');
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_SRESPONSABLE', 'Responsible:'),
  ('IDC_COMPANY', 'Company:'),
  ('IDC_SMACHINEMODEL', 'Machine Model:'),
  ('IDC_SMACHINESERIALNUM', 'Serial Number:');
INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('XLS_IOMODULES', 'IO MODULES'),
  ('XLS_DESCRIPTION', 'DESCRIPTION'),
  ('XLS_TYPE', 'TYPE'),
  ('XLS_INPUTS', 'INPUTS'),
  ('XLS_OUTPUTS', 'OUTPUTS'),
  ('XLS_MANUFACTURER', 'MANUFACTURER'),
  ('XLS_ACCESSPOINT', 'ACCESS POINT'),
  ('XLS_QUANTITY', 'QUANTITY'),
  ('XLS_TYPEID', 'TYPE ID'),
  ('XLS_ELEMENTTYPE', 'ELEMENT TYPE'),
  ('XLS_COLOR', 'COLOUR'),
  ('XLS_EXPRESSION', 'EXPRESSION'),
  ('XLS_ONOUTPUTS', 'ON OUTPUTS'),
  ('XLS_OFFOUTPUTS', 'OFF OUTPUTS');

INSERT INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('XLS_TESTNUM', 'TEST NUMBER'),
  ('XLS_METHOD', 'METHOD');

INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_STATICZONE', 'Access point'),
  ('LABEL_MODEORSTEP', 'Mode or step'),
  ('COL_RISK', 'Hazard'),
  ('IDC_HRN', 'HRN'),
  ('IDC_STATIC_CODE', 'Code'),
  ('IDC_DLGSFEDIT', 'Safety Functions'),
  ('IDC_SBUILDER', 'Builder'),
  ('IDC_SMACHINEDESC', 'Machine Description'),
  ('IDC_STATICADDINFO', 'Additional information'),
  ('IDC_STATICMODO', 'Mode or step'),
  ('LABEL_VIEWHRNS', 'View HRN Scoring'),
  ('MSG_ASKINONAPPLY', 'Do you want to include non applicable hazards on the report?'),
  ('MSG_ERR_XLSWORKPATH', 'The report work''s file ''%s'' is not a workbook (.xlsx or .xls): nothing was written.');

INSERT INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_GENERATESHEET', 'Generating sheet %s...'),
  ('LABEL_GENERATINGCM', 'Generating CM for AP %d of %d, mode/step %d of %d, hazard %d of %d'),
  ('LABEL_PROCAPMODE', 'Processing AP ''%s'' mode/step ''%s'''),
  ('LABEL_GENON', 'Generated On'),
  ('LABEL_TITLE', 'Title:'),
  ('LABEL_LVL', 'Level'),
  ('CURSAFEG_LABEL', 'Current safeguards'),
  ('EVENT_LABEL', 'Triggering event'),
  ('REACT_LABEL', 'Reaction'),
  ('SSTATE_LABEL', 'Safe state'),
  ('SHEET_NAME', 'Access Points'),
  ('MSG_ASK_RPTXLS', 'Select the type of report you want:'),
  ('LABEL_OPT_XLSBASIC', 'Basic Excel report (no Excel installation required).'),
  ('LABEL_OPT_XLSEXT', 'Generate detailed Excel report (written as a spreadsheet file)'),
  ('LABEL_OPT_XLSEXTIMG', 'Generate detailed Excel report with embedded images (written as a spreadsheet file)');
