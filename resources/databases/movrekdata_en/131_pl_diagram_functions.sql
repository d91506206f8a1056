-- English texts of the PL diagram tab's safety-function editing, tree commands, automatic architecture, report part, mappings and bill of materials.

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_ASKUSERSHAREDCOMPLESS', 'Other safety functions share input components with this one. Lowering its operations per year lowers the operations of the shared components too. Do you want to continue?'),
  ('MSG_ASKUSERSHAREDCOMPGREAT', 'Other safety functions share input components with this one. Raising its operations per year raises the operations of the shared components too. Do you want to continue?'),
  ('MSG_INVALIDID', 'The number must be greater than 0 and must not belong to another safety function.'),
  ('IDC_BTNLOADSFPIC', '&Load...'),
  ('IDC_STATICFUNCNAME', 'Name:'),
  ('IDC_STATICFUNCTYPE', 'Type:'),
  ('IDC_STATICFUNCEVENT', 'Triggering event:'),
  ('IDC_STATICFUNCREACT', 'Reaction:'),
  ('IDC_STATICSAFESTATE', 'Safe state:'),
  ('IDC_STATICDOCUMENTATION', 'Documentation:'),
  ('IDC_STATICREQPLR', 'Required PLr:'),
  ('IDC_STATICSHAREDSFS', 'Mechanical inputs shared with:'),
  ('IDC_STATICPRIORITY', 'Priority:'),
  ('IDC_STATICRTIME', 'Running-on time:'),
  ('IDC_PLROPTSUBSYSTEM', 'Determine PLr from the risk analysis'),
  ('IDC_PLROPTSUBSYSTEM2', 'Enter PLr directly'),
  ('IDC_STATICPLINFO', 'The required Performance Level (PLr) is taken from a corrective measure of the risk analysis that uses this safety function, or entered directly with its reasoning.'),
  ('DLG_CAPSELPLBYMC', 'Select PLr from risk analysis'),
  ('IDC_PL_TABFUNCPLRTXT', 'PLr determination');

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_ATTCFGLOGICCOMP', 'ATTENTION: You need to configure the Logic components of the Safety Function'),
  ('MSG_LOGICISNOTDIRECTSB', 'The logic component you''ve selected is not a direct PL component.
Only direct PL logic components are allowed.'),
  ('ID_FMTSFANDTYPE', 'SF Name: %s
Type: %s'),
  ('IDC_BTEDIT', 'Edit...'),
  ('LABEL_MNULOADSISTEMA', 'Load sistema data...'),
  ('LABEL_ILOCOUNT', 'Inputs: %d , Logic: %d , Outputs: %d'),
  ('MSG_NOSBDATAERED', 'The elements marked in red do not have PL data. You must exit from this dialog and enter their PL data first.'),
  ('DLG_GENSFFROMLOGICEXP', 'Generate safety function from logical expression'),
  ('LABEL_SELLOGICBLOCK', 'Logic block:');

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
('DLG_CAPACSFBYOUT', 'Assign or create Safety Functions by Output: %s'),
('LABEL_AZSF', 'Assign the zone for the Safety Function by:'),
('COL_ASF', 'SF To Assign:'),
('MSG_ELTYPEMISMATCH', 'The elements are not of the same type or they already have PL data.'),
('MSG_PAIRERR3', 'The template component you have selected is not designed for Category 3 or 4.' || char(10) || 'This tool only works with Category 3 and 4 templates.'),
('MSG_PAIRERR2', 'The template component you have selected does not have 1 element per channel or is a component with direct PL.'),
('MSG_PAIRERR', 'And error occured while trying to generate the components.'),
('MSG_ASKCONAME', 'Enter new component name:'),
('MSG_MATCHOKPLBAD', 'The component was matched correctly but the resulting PL calculation is incomplete, please verify the PL calculation.'),
('DLG_CAPBOM', 'Bill Of Materials'),
('LABEL_EXPORTXML', 'Export to XML'),
('LABEL_EXPORTCSV', 'Export to CSV'),
('COL_PLCONAME', 'PL Component Name'),
('COL_REFCOUNT', 'Ref. Count'),
('COL_MITIME', 'Mission Time'),
('COL_MATRIXENAME', 'Matrix Element Name'),
('COL_PLMANU', 'PL Manufacturer'),
('COL_MATRIXMANU', 'Matrix Manufacturer'),
('COL_PRODUCTREF', 'PL Product Ref.'),
('COL_PRODUCTREF2', 'Matrix Product Ref.');

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_ADDSF', 'Add Safety Function'),
  ('LABEL_IMPOLDPL', 'Import from old PL'),
  ('MNU_LOADSFTPL', 'Load SF Template from file'),
  ('LABEL_SORTNAME', 'Sort By Name'),
  ('LABEL_SORTSFMAN', 'Sort Safety Functions Manually'),
  ('LABEL_SORTSFID', 'Sort Safety Functions by Identifer'),
  ('LABEL_COMPFLINK', 'Components from links'),
  ('LABEL_COMPFLOGIC', 'Components from logic expression'),
  ('LABEL_GENSFFLINK', 'Generate safety matrix links'),
  ('MNU_SAVESFTL', 'Save Safety Function Template'),
  ('MNU_LOADCOTPL', 'Load Component Template'),
  ('MNU_DELETEALLC', 'Delete all components'),
  ('MNU_COPYSFARCH', 'Copy components from another safety function'),
  ('LABEL_ADDFLAY', 'Add From Layout'),
  ('MSG_NOELEMENTWITHPL', 'No element on the layout can be chosen here: only an element with PL data is offered.' || char(10) || 'Give the element its PL data first: right-click it on the layout and choose "Edit PL Properties". An element without PL data can also be added to the safety function in the tree, with "Add From Layout".'),
  ('LABEL_ADDEXISTING', 'Add Existing'),
  ('MNU_EDITCH', 'Edit Channels'),
  ('MSG_SFNOTFOUND', 'The safety function does not exist.'),
  ('MSG_SFNOIO', 'The safety function is missing the output or input components.'),
  ('MSG_SFRLOGIC', 'The links already exists, logic was relinked.'),
  ('MSG_SFMLINKSGEN', '%d matrix links generated correctly.'),
  ('MSG_SFNOTEMPTY', 'The safety function is not empty.' || char(10) || 'You must delete the SF components in order to use this function.'),
  ('MSG_SFEMPTY', 'The safety function has no components.' || char(10) || 'You must add some Input and Output components first.'),
  ('MSG_ASKDELSF', 'Are you sure you want to delete the Safety function' || char(10) || ': %02d - %s?'),
  ('MSG_ASKDELALLSF', 'Are you sure you want to delete all the Safety Functions on Access Point:' || char(10) || '%s - %s?' || char(10) || 'Corrective measures in risk assessment will lose the safety function.' || char(10) || 'Shared components will remain in their respective safety functions.'),
  ('MSG_ASKDELALLSFCON', 'Are you sure you want to delete all the components inside the safety function?.' || char(10) || 'Shared components will remain in their respective safety functions.'),
  ('MSG_ASKDELSFURA', 'Corrective measures of the risk assessment use this safety function and will lose it.' || char(10) || 'Do you still want to delete it?'),
  ('MSG_NOREFCOPIED', 'Nothing was copied, references on source are already contained on destination.'),
  ('MSG_ASKDELSFCON', 'Are you sure you want to delete all the %s from the SF: ' || char(10) || '%02d - %s ?' || char(10) || 'Shared components will remain in their respective safety functions.'),
  ('MSG_ASKDELSB', 'Are you sure you want to delete the component ''%s'' from the SF: ' || char(10) || '%02d - %s ?' || char(10) || 'Shared components will remain in their respective safety functions.'),
  ('MSG_ASKDELEL', 'Are you sure you want to delete the element ''%s'' and all its references?'),
  ('IDC_DLGCAPADDSF', 'Select data source for the new safety function'),
  ('LABEL_NEWSF', 'New safety function'),
  ('LABEL_COPYDEFFROM', 'Copy definition from:'),
  ('DLG_CHOOSESF', 'Choose a Safety Function:');

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_ERRNOARQTOPROC', 'There are no architectures to process.'),
  ('MSG_ERRIARQUNDEF', 'Input architecture not defined for Safety Function:' || char(10) || '%02d - %s'),
  ('MSG_ERRLARQUNDEF', 'Logic architecture not defined for Safety Function:' || char(10) || '%02d - %s'),
  ('MSG_ERROARQUNDEF', 'Output architecture not defined for Safety Function:' || char(10) || '%02d - %s'),
  ('MSG_SFARQELMISSPL', 'There are elements without PL data assigned to them, you must first add PL data to them before you can use this tool.'
     || char(10) || 'Do you want to to continue anyway?' || char(10) || 'Note: Elements without PL data will be ignored.'),
  ('MSG_DELLAYOUTELFROMSF', 'Remove matrix element %d and all its subsystems from Safety Function : %02d - %s?'),
  ('MSG_RESETSFARQ', 'This will reset each architecture of every Safety Function to its initial state. Continue?'),
  ('MSG_ASKRESTARTPL', 'Reset safety function architecture to its initial state? '),
  ('MSG_ERR_SAVEXML', 'ERROR: Could not save XML file.');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('BUTTON_RECALC', 'Recalculate'),
  ('LABEL_SWBYAP', 'Show by Access Point:'),
  ('LABEL_SWBYSF', 'Show by Safety Function:'),
  ('MSG_ERRLAYOUT', 'Could not generate matrix. There are %d errors on the layout. Verify the error report and correct them');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_PRINTZONESPLIT', 'Choose the access points whose safety requirements the matrix lists, and how its sheets are split and grouped.');

INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('PLRSUMMARYBYACCESSPOINT_LABEL', 'PLr Summary by Access Point'),
  ('PLSUMMARYWITHSB_LABEL', 'PL Summary (With Subsystems)'),
  ('PLSUMMARYCOMPREPL_LABEL', 'Component replacement summary (Tm/T10d)'),
  ('SFSUMMARY_LABEL', 'SF Summary'),
  ('FUNC_LABEL', 'Function'),
  ('SB_LABEL', 'Subsystem'),
  ('LABEL_COMPONENTSWITHOUTSF', 'Components in red do not have Tm or T10d because they have not been assigned to an SF');

INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_COMPONENTS', 'Components');

INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('SBNAME_LABEL', 'SUBSYSTEM: %s:'),
  ('SBINFO_LABEL', 'Information:'),
  ('SBCAT_LABEL', 'Category: '),
  ('SBCATNOTSET_LABEL', 'Not set'),
  ('SBCATNOTSET_WARNING', 'Warning: the category of this subsystem is not set; set it from the manufacturer''s data.'),
  ('SBYEARS_LABEL', '%.2f years'),
  ('SBYEARS2_LABEL', '%.0f years'),
  ('SBPOINTS_LABEL', '%d points'),
  ('CCF_LABEL', 'Measures applied common cause failure (CCF):'),
  ('SBCOMP_LABEL', 'Subsystem components'),
  ('SBCATREQ_LABEL', 'Requirements of the category:'),
  ('LEGEND_LABEL', 'Legend: '),
  ('STR_CH1', 'Channel 1'),
  ('STR_CH2', 'Channel 2'),
  ('STR_CHTEST', 'Test Channel'),
  ('MTTFDNOAPPLY_LABEL', '(MTTFd) Not applicable'),
  ('LABEL_SHAREDONAP', 'Shared on Access Points'),
  ('PLCALCULATED_LABEL', 'PL CALCULATED');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MANUFACTUR_ENSURES_CATCON', 'The manufacturer ensures that the requirements of the category are met.'),
  ('COL_MITIME', 'Mission Time'),
  ('IDC_FRAMSUBSYSTXT', 'Subsystems:'),
  ('IDC_PL_SUBSYSTEMPLTAB', 'PL');

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_PLDATAMAPM', 'PL Data Mapping Manager'),
  ('BT_SAVEFILE', 'Save...'),
  ('LABEL_UMAPS', 'Unchecked mappings will not be applied.'),
  ('LABEL_MANAGERD', 'The mapping manager tool allows you to auto fill your element''s PL data with SISTEMA data using parametrized mappings for each element type. You could store this mappings for later use in a file or to share them with others.'),
  ('LABEL_CURMAP', 'Current mapping:'),
  ('LABEL_CURDEFMAP', 'Current defined mappings:'),
  ('LABEL_OPROCSEL', 'Only process selected elements'),
  ('LABEL_NAME', 'Name:'),
  ('MSG_ERRMAPADD', 'Mapping could not be added, it is not a conditional mapping or it already exists on the template.'),
  ('MSG_NOELEMENTSP', 'There are no elements to process!'),
  ('MSG_ASKAPPLYT', 'Do you want to proceed and apply the template ''%s''?'),
  ('LABEL_APPLY', 'Apply...'),
  ('LABEL_PLMAP_CNAMES', 'Don''t change component names on PL'),
  ('MSG_MAPSREFUSED', '%d mappings of the file were not loaded: their element type already has an unconditional mapping.
%s'),
  ('DLG_ELPLMAPPING', 'Element PL data mapping and assignation tool'),
  ('MSG_ASKPARTNO', 'Enter new SISTEMA Part No. that you want to use for matching.'),
  ('MSG_ASKCHPARTNO', 'ATTENTION: The selected SISTEMA component has NO Part No. this could cause unexpected results in case you use the Part No. for matching.
Do you want to change the Part Number.?

This change will only affect this Qentar matching template.'),
  ('LABEL_KEEPO', 'Keep original data.'),
  ('LABEL_OVERWPL', 'Overwrite current element data.'),
  ('LABEL_ELCONDAL', 'No special condition required, should apply always.'),
  ('LABEL_ELCONSM', 'Element Manufacturer Ref. should match with SISTEMA Part Number:'),
  ('LABEL_ELCONRL', 'Element Manufacturer Ref. should match any of the following values:'),
  ('LABEL_ELCOMOD', '1.- Element to create or modify the mapping:'),
  ('LABEL_ELMAPTO', '2.- The element maps to a:'),
  ('LABEL_ELHASPLD', '3.- If the element already has PL data:'),
  ('LABEL_ACOND', '4.- To apply the new data the element should match one of these conditions:'),
  ('LABEL_MAPNAME', '5.- The name of this mapping will be:'),
  ('LABEL_NAMED', 'named:'),
  ('MSG_ERRRLISTEMPTY', 'You must enter at least one reference in the list of Part.No''s.'),
  ('LABEL_SEREQCAT', 'for sistema Elements a Category is required to create the PL data:'),
  ('LABEL_SISTEMASB', 'SISTEMA Component (SB)'),
  ('LABEL_SISTEMAEL', 'SISTEMA Element (EL)'),
  ('MSG_ERR_LOADSBTOAPPLY', 'The subsystem template can not be used for a mapping: it must have a direct PL, or a single element in its first channel and none in its second.'),
  ('MSG_SELCATONLIST', 'Please select a Category from the list.');

INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_MAPPINGNOTA', 'You have a mapping defined but you have not applied it. Exit without applying it?'),
  ('IDC_DELETE', 'Delete'),
  ('IDC_EDIT', 'Edit');
