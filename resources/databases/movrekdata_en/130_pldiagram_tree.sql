-- The safety-function tree of the PL diagram tab: its group and channel labels.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_ICOMP', 'Input components'),
  ('LABEL_OCOMP', 'Output components'),
  ('LABEL_LCOMP', 'Logic components'),
  ('STR_CH1', 'Channel 1'),
  ('STR_CH2', 'Channel 2'),
  ('STR_CHTEST', 'Test Channel');
