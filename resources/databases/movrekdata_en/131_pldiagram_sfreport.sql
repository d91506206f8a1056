-- The safety-function summary of the PL diagram's report part: the subsystem box's labels and
-- value patterns, the channel tables' labels and the safety function's detail block.
INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('SBNAME_LABEL', 'SUBSYSTEM: %s:'),
  ('SBINFO_LABEL', 'Information:'),
  ('SBCAT_LABEL', 'Category: '),
  ('SBYEARS_LABEL', '%.2f years'),
  ('SBYEARS2_LABEL', '%.0f years'),
  ('SBPOINTS_LABEL', '%d points'),
  ('CCF_LABEL', 'Measures applied common cause failure (CCF):'),
  ('SBCOMP_LABEL', 'Subsystem components'),
  ('SBCATREQ_LABEL', 'Requirements of the category:'),
  ('LEGEND_LABEL', 'Legend: '),
  ('STR_CH1', 'Channel 1'),
  ('STR_CH2', 'Channel 2'),
  ('STR_CHTEST', 'Test Channel'),
  ('MTTFDNOAPPLY_LABEL', '(MTTFd) Not applicable'),
  ('LABEL_SHAREDONAP', 'Shared on Access Points'),
  ('PLCALCULATED_LABEL', 'PL CALCULATED');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MANUFACTUR_ENSURES_CATCON', 'The manufacturer ensures that the requirements of the category are met.'),
  ('COL_MITIME', 'Mission Time'),
  ('IDC_FRAMSUBSYSTXT', 'Subsystems:'),
  ('IDC_PL_SUBSYSTEMPLTAB', 'PL');
