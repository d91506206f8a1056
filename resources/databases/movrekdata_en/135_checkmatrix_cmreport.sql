-- The corrective-measure validation report and the documents of one access point or measure.
INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_IMPLMC', 'Implemented corrective measures'),
  ('LABEL_ALLCMIMPLEMENTED', 'All proposed corrective measures have been implemented.');
