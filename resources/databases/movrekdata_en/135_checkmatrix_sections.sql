-- The sections of an element's validation sheet: outputs, logic expressions, resets, embedded
-- safety solutions and parameters.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('RPT_LOGICEXP', 'LOGIC EXPRESSIONS');

INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('XLS_OUTPUT', 'OUTPUTS'),
  ('XLS_TDESC', 'DESCRIPTION'),
  ('XLS_LOGIC', 'LOGIC'),
  ('XLS_USERCODE', 'User Code'),
  ('PANE_RESETS', 'RESETS'),
  ('LABEL_ESS', 'EMBEDDED SAFETY SOLUTIONS TEST VALIDATIONS'),
  ('ELEMENT_GENERIC', 'Generic'),
  ('LABEL_FOUTPAR', 'OUTPUT FEEDBACK PARAMETERS');
