-- The PL diagram tab's report part: its section titles, table captions and the note under
-- the component replacement summary.
INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('PLRSUMMARYBYACCESSPOINT_LABEL', 'PLr Summary by Access Point'),
  ('PLSUMMARYWITHSB_LABEL', 'PL Summary (With Subsystems)'),
  ('PLSUMMARYCOMPREPL_LABEL', 'Component replacement summary (Tm/T10d)'),
  ('SFSUMMARY_LABEL', 'SF Summary'),
  ('FUNC_LABEL', 'Function'),
  ('SB_LABEL', 'Subsystem'),
  ('LABEL_COMPONENTSWITHOUTSF', 'Components in red do not have Tm or T10d because they have not been assigned to an SF');

INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_COMPONENTS', 'Components');
