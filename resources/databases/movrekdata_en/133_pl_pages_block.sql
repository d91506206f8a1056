-- The PL tree's block and channel pages: their lists, modes and messages.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_PL_CHANNELNAME', 'Name'),
  ('IDC_PL_CHANNELDC', 'DC (%)'),
  ('IDC_PL_CHANNELMTTFD', 'MTTFd (years)'),
  ('IDC_FRAMELEMENTS', 'Elements'),
  ('IDC_PL_BLOCKSTXT', 'Blocks'),
  ('IDC_STATICMTTFCH', 'MTTFd of the channel (years):'),
  ('IDC_MTTFDBLOPT', 'Determine MTTFd from elements'),
  ('IDC_PLDETERMINEDC', 'Determine DC value from elements'),
  ('IDC_BL_MTTFEL', 'The MTTFd of this block is entered directly: its elements cannot be added or deleted. Determine the MTTFd from the elements first.'),
  ('ERROR_NOELEMENT_ERASED', 'The element %s could not be deleted.'),
  ('ERROR_NOBLOCK_ERASED', 'The block %s could not be deleted.');
