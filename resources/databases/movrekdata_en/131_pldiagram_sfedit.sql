-- The safety-function editor of the PL diagram tab: its information page, its PLr page and
-- the measure chooser.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_ASKUSERSHAREDCOMPLESS', 'Other safety functions share input components with this one. Lowering its operations per year lowers the operations of the shared components too. Do you want to continue?'),
  ('MSG_ASKUSERSHAREDCOMPGREAT', 'Other safety functions share input components with this one. Raising its operations per year raises the operations of the shared components too. Do you want to continue?'),
  ('MSG_INVALIDID', 'The number must be greater than 0 and must not belong to another safety function.'),
  ('IDC_BTNLOADSFPIC', '&Load...'),
  ('IDC_STATICFUNCNAME', 'Name:'),
  ('IDC_STATICFUNCTYPE', 'Type:'),
  ('IDC_STATICFUNCEVENT', 'Triggering event:'),
  ('IDC_STATICFUNCREACT', 'Reaction:'),
  ('IDC_STATICSAFESTATE', 'Safe state:'),
  ('IDC_STATICDOCUMENTATION', 'Documentation:'),
  ('IDC_STATICREQPLR', 'Required PLr:'),
  ('IDC_STATICSHAREDSFS', 'Mechanical inputs shared with:'),
  ('IDC_STATICPRIORITY', 'Priority:'),
  ('IDC_STATICRTIME', 'Running-on time:'),
  ('IDC_PLROPTSUBSYSTEM', 'Determine PLr from the risk analysis'),
  ('IDC_PLROPTSUBSYSTEM2', 'Enter PLr directly'),
  ('IDC_STATICPLINFO', 'The required Performance Level (PLr) is taken from a corrective measure of the risk analysis that uses this safety function, or entered directly with its reasoning.'),
  ('DLG_CAPSELPLBYMC', 'Select PLr from risk analysis'),
  ('IDC_PL_TABFUNCPLRTXT', 'PLr determination');
