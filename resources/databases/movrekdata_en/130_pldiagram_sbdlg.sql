-- Texts of the PL diagram tab's subsystem dialog and its information page.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_ENTERCOMPDATAMANUAL', 'Enter component data manually:'),
  ('IDC_PL_SUBSYSTEMDOCTAB', 'Information'),
  ('IDC_PL_SUBSYSTEMCATTAB', 'Category'),
  ('IDC_PL_SUBSYSTEMMMTFD', 'MTTFd'),
  ('IDC_PL_SUBSYSTEMDCAVG', 'DCAvg'),
  ('IDC_PL_SUBSYSTEMCCF', 'CCFG'),
  ('LOG_SIGNALNERROR', 'The indicated number of signals does not match the signals required for the specified category'),
  ('PFH_ERROR', 'A PFH of 0 is not possible: the PFH is set to 1.'),
  ('MSG_INVALIDCNOTATION', 'Invalid cientific number notation entered'),
  ('IDC_STATICDOCUMENT', 'Document:'),
  ('IDC_STATICPL', 'Performance Level (PL):'),
  ('IDC_STATICSPERIOD', 'Shortest period of operation:');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_NORIGHTS', 'You don''t have permission to edit this information.');
