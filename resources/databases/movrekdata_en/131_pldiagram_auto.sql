-- The automatic architecture of safety functions and the layout's tool commands.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_ERRNOARQTOPROC', 'There are no arquitectures to process.'),
  ('MSG_ERRIARQUNDEF', 'Input arquitecture not defined for Safety Function:' || char(10) || '%02d - %s'),
  ('MSG_ERRLARQUNDEF', 'Logic arquitecture not defined for Safety Function:' || char(10) || '%02d - %s'),
  ('MSG_ERROARQUNDEF', 'Output arquitecture not defined for Safety Function:' || char(10) || '%02d - %s'),
  ('MSG_SFARQELMISSPL', 'There are elements without PL data assigned to them, you must first add PL data to them before you can use this tool.'
     || char(10) || 'Do you want to to continue anyway?' || char(10) || 'Note: Elements without PL data will be ignored.'),
  ('MSG_DELLAYOUTELFROMSF', 'Remove matrix element %d and all its subsystems from Safety Function : %02d - %s?'),
  ('MSG_RESETSFARQ', 'This will reset each arquitecture of every Safety Function to its initial state. Continue?'),
  ('MSG_ASKRESTARTPL', 'Reset safety function arquitecture to its initial state? '),
  ('MSG_ERR_SAVEXML', 'ERROR: Could not save XML file.');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('BUTTON_RECALC', 'Recalculate'),
  ('LABEL_SWBYAP', 'Show by Access Point:'),
  ('LABEL_SWBYSF', 'Show by Safety Function:'),
  ('MSG_ERRLAYOUT', 'Could not generate matrix. There are %d errors on the layout. Verify the error report and correct them');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_PRINTZONESPLIT', 'Choose the access points whose safety requirements the matrix lists, and how its sheets are split and grouped.');
