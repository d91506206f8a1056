-- The SQL query builder of the product database manager.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_SQLQUERYBUILDER', 'Query Builder'),
  ('LABEL_CLEARQUERY', 'Clear'),
  ('LABEL_UDMLASTUSQL', 'Last SQL used queries:'),
  ('LABEL_AFIELDS', 'Available Fields:');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('BT_VERIFY', 'Verify');
INSERT OR IGNORE INTO [AUDIT_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_SELMETHOD', 'Selection Method:');
