-- English texts of the PL tree tab's caption and of the node view's tabs.

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('PL_TAB_NAME', 'Performance Level'),
  ('IDC_PL_SELFUNCINFOTXT', 'Info'),
  ('IDC_PL_TABFUNCINFOTXT', 'Info'),
  ('IDC_PL_CHANNELTAB', 'Channel Information'),
  ('IDC_PL_BLOCKTAB', 'Block Information'),
  ('IDC_PL_BLOCKDCTAB', 'DC');
