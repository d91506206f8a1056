-- The dialog that changes HRN factors of many hazards at once.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDD_HRNGLOBALCHANGE', 'Change HRN Parameters Globally'),
  ('IDC_HRNCHG_ACCESSPOINT', 'Access point:'),
  ('IDC_HRNCHG_SCOPEMODE', 'Ticked hazards of the mode:'),
  ('IDC_HRNCHG_SCOPETASK', 'Every hazard of the task:'),
  ('IDC_HRNCHG_STAGES', 'Change the HRN:'),
  ('IDC_HRNCHG_INITIAL', 'Initial'),
  ('IDC_HRNCHG_FINAL', 'Final'),
  ('IDC_HRNCHG_GAP', 'Gap analysis'),
  ('IDC_HRNCHG_UNCHANGED', '(unchanged)');
