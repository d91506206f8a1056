-- English texts of the PL tree tab's subsystem PL page.

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_PLDETERMINE', 'Determine PL from category, MTTFd, DCavg and CCF'),
  ('IDC_PLDETERMINE2', 'Enter PL directly'),
  ('IDC_PLPFHBIND', 'PL and PFH bound');
