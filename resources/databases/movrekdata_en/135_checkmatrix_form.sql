-- The validation data form of the validation tab.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('CHK_IMPLSAMEVAL', 'The Implementer is the same as the Validator'),
  ('LABEL_IMPLDATA', 'Implementation data:'),
  ('IDC_DEPARTMENT', 'Department:'),
  ('IDC_EMAIL', 'Email:'),
  ('LABEL_SIGNATURE', 'Signature'),
  ('LABEL_VALDATA', 'Validation data:');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_INDUSTRIALTYPE', 'Industrial'),
  ('IDC_MACHINERYTYPE', 'Machinery'),
  ('IDC_THIRDTYPE', 'Tertiary'),
  ('IDC_SPROJECTTYPE', 'Project type:'),
  ('IDC_SPROJECTNAME', 'Project Name:');
