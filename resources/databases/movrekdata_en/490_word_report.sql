-- Messages of the project report's generation.

INSERT INTO [REPORT_MSG_EN] (CtrlID, Descripcion) VALUES
  ('MSG_REPORT_WRITTEN', 'The report was written to ''%s''.'),
  ('MSG_REPORT_WORKBOOKSNOTWRITTEN', 'The report was written to ''%s'', but not every workbook of its options could be written.'),
  ('ERROR_REPORT_NOTWRITTEN', 'The report could not be written to ''%s''.
%s'),
  ('ERROR_REPORT_NOTEMP', 'No temporary folder could be made for the report''s parts.'),
  ('LABEL_REPORTSCOPE', 'Access points in this report: %s of %s');
