-- The project file's reading and the XML export: references cleared after a read, and the
-- causes an export that reached the writing failed for.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_REFSCLEARED', 'The project file names objects it does not hold. These references were cleared:'),
  ('MSG_ERR_XMLCONTENT', 'ERROR: The project holds a value the XML file cannot hold, nothing was exported.'),
  ('MSG_ERR_XMLPICTURE', 'ERROR: A picture of the project could not be written to the pictures folder beside the XML file, nothing was exported.'),
  ('MSG_ERR_XMLWRITE', 'ERROR: The XML file could not be written, the previous file is kept.');

-- A library's data whose values a project file would refuse do not enter the project.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_LIBVALUEREFUSED', 'ERROR: The library''s data hold a value the project cannot keep: %1.');
