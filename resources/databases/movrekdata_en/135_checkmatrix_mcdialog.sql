-- The corrective measure validation dialog of the validation tab.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_CAPMCVAL', 'Corrective Measures Validation'),
  ('IDC_STATICFILTERHAZARDS', 'Filter:'),
  ('MDESC_LABEL', 'Description:'),
  ('IDC_MCREPORT', 'MC Report'),
  ('IDC_MCZONEREPORT', 'MC Zone Report'),
  ('LABEL_WITHEXISTINGCM', 'With existing corrective measures'),
  ('LABEL_WITHOUTEXISTINGCM', 'Without existing corrective measures'),
  ('COL_IMPLEMENTATIONSTATUS', 'Implementation Status'),
  ('COL_VALIDATIONSTATUS', 'Validation Status');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_STATICDEFRISK', 'Defined hazards:'),
  ('IDC_DLGCAPTIONMCSELECT', 'Corrective measures:');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('COL_CM', 'Corrective Measure');
