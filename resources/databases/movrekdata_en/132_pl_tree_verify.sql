-- The PL tree's checks of a subsystem's MTTFd against the lowest its category allows; each
-- text takes the subsystem's name.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_LOGWARNING25', 'Subsystem ''%s'': category B needs an MTTFd of at least 3 years (low to medium).'),
  ('IDC_LOGWARNING26', 'Subsystem ''%s'': category 1 needs an MTTFd of at least 30 years (high).'),
  ('IDC_LOGWARNING27', 'Subsystem ''%s'': category 2 needs an MTTFd of at least 3 years.'),
  ('IDC_LOGWARNING28', 'Subsystem ''%s'': category 3 needs an MTTFd of at least 3 years.'),
  ('IDC_LOGWARNING29', 'Subsystem ''%s'': category 4 needs an MTTFd of at least 30 years (high).');
