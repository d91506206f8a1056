-- The export to the Corvane safety design tool: its command's question and its dialog.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_SELECT_WTD', 'Select what to do:'),
  ('MSG_EXPORT_Corvane', 'Export'),
  ('MSG_IMPORT_Corvane', 'Import'),
  ('MSG_CorvaneT_INFO', ''),
  ('MSG_CorvaneIPENDING', 'There is and import pending. If you continue you won''t be able to import previous Corvane XML files.' || char(10) || 'Do you want to continue?'),
  ('MSG_OPENCorvaneFILE', 'Corvane xml file created successfully.' || char(10) || '?Do you want to open it with Corvane?'),
  ('DLG_CorvaneEXPORT', 'Qentar Export to Corvane'),
  ('ASK_FILEOVERWRITE', 'The destination file already exists, do you want to continue and overwrite the file?');
