-- The step-by-step validation report by safety function: its summary and components tables.
INSERT OR IGNORE INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_SFSUMVAL', 'SUMMARY OF SAFETY FUNCTIONS FOR VALIDATION'),
  ('LABEL_COMPSFVAL', 'COMPONENTS OF THE SAFETY FUNCTION FOR VALIDATION'),
  ('LABEL_VALREPORT', 'Validation report'),
  ('LABEL_STTABNOTE', 'Nop: operations per year of the element. MT / T10d: mission time, or the time until 10 % of the components fail dangerously, in years. Status: Pass once every test of the element passed and its validations are done.');
