-- The import of products and accessories from ODBC sources.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_ODBCIMPORT', 'Data import from ODBC source'),
  ('LABEL_SELODBCDRIVER', '1 - Select ODBC Database driver to use:'),
  ('LABEL_PICKDB', '2 - Pick database to import:'),
  ('LABEL_TABLEIMPORT', '3 - Pick table to import:'),
  ('LABEL_ASSIGNFIELD', '4 - Assign field to be imported into each destination field:'),
  ('CHECK_AUTOSELECTIREC', 'Auto select imported records when finished'),
  ('LABEL_ODBCREFEXISTS', 'When Reference already exists do the following'),
  ('RADIO_ODBCDONTIMPORT', 'Do not import it'),
  ('RADIO_ODBCUPDATE', 'Update it'),
  ('LABEL_DEFMANUNAME', 'Default Manufacturer Name:'),
  ('LABEL_DEFELTYPE', 'Default Element Type:'),
  ('LABEL_DEFFAMILYTYPE', 'Default Family Type:'),
  ('MSG_UDMASFIELD', 'To continue, you must assign at least one source field to another destination field'),
  ('MSG_UDMDEFMANU', 'To continue, you must define the default Manufacturer or assign a manufacturer field'),
  ('LABEL_UDMIMPORTING', 'Importing record %u of %u. Press Escape key to interrupt process...'),
  ('MSG_UDMIMPORTSUCC', '%d records imported successfully, %d records were already on the database!');
