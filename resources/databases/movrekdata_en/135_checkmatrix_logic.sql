-- The logic validation and logic viewer dialogs of the validation tab.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_LOGICVIEW', 'Logic viewer:'),
  ('LABEL_LOGIC', 'Logic:'),
  ('COL_TAG', 'Tag');
