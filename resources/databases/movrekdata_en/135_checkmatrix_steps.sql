-- The step-by-step validation of an input, its step matrix and test entry, and the
-- reconciliation of the steps stored on links.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_STEPVALIDATION', 'Step by Step Validation'),
  ('LABEL_NOUSERCODE', '!NO USERCODE!'),
  ('LABEL_DIRECT', 'Direct'),
  ('LABEL_RESETS', 'Resets:'),
  ('CHECK_SV', 'Software Validation:'),
  ('CHECK_DV', 'Drawing Validation:'),
  ('LABEL_TVALCO', 'Test Validation Coments:'),
  ('LABEL_OTHERCO', 'Other Comments:'),
  ('COL_TAG', 'Tag'),
  ('LABEL_LOGIC', 'Logic'),
  ('MSG_ASKSVAL', 'Save validation changes to current zone?'),
  ('MSG_LOSEVALIDATION', 'Are you sure you want to cancel?' || char(10) || 'Any validation non saved will be lost.');
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('COL_STATUS', 'Status'),
  ('COL_COMMENTS', 'Comments'),
  ('MSG_NUMTESTINCONSISTENCIES', 'Inconsistencies have been detected in the number of tests associated with some outputs. Tests will be reassigned for outputs that do not match. ' || char(10) || char(10) || 'Do you want to continue?');
