-- The dialogs that propose a safety function's components from the layout's links or from a
-- logic block's expression.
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
