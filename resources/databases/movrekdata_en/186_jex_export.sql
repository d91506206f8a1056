-- The JEX data file export: its File menu item, its status prompt and what it tells the user.
INSERT INTO [MOVREK_MNU_EN] (Id, Position, RootMenu, Descripcion) VALUES
  (32922, -1, 128, 'Export to &JEX...');
INSERT INTO [MOVREK_STRTABLE_EN] (Id, Descripcion) VALUES
  (32922, 'Export the project with its layout and pictures as a JEX data file
Export to JEX');
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_JEXEXPORTFAIL', 'The current project could not be exported to JEX due to the following reasons:'),
  ('MSG_JEXASKLINKLB', 'Not all the logic blocks are linked to a programmable logic device.' || char(10) || 'Do you want to assign all the non linked logic blocks to the PLC ''%s''?'),
  ('MSG_FAILR2', 'Logic blocks are defined but at least one programmable logic device is required.'),
  ('MSG_FAILR3', 'Not all logic expressions are correct, check the tab ''Error log'' on the layout matrix for details.'),
  ('MSG_FAILR4', 'There are no valid elements to export to JEX in the current layout'),
  ('MSG_JEXNOTEMPFOLDER', 'Could not get Windows temporary folder location for this machine. Proccess aborted.'),
  ('MSG_JEXXMLNOTWRITTEN', 'ERROR: Could not write the project''s data for the JEX file.'),
  ('MSG_JEXPACKFAIL', 'ERROR: Could not package data on file. Reason: Not enough memory or file to compress was invalid.');
