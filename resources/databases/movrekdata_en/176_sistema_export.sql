-- The SISTEMA project export: its File menu item, its status prompt and what it tells the user.
INSERT INTO [MOVREK_MNU_EN] (Id, Position, RootMenu, Descripcion) VALUES
  (32897, -1, 128, 'Export to &SISTEMA...');
INSERT INTO [MOVREK_STRTABLE_EN] (Id, Descripcion) VALUES
  (32897, 'Export the safety functions of the PL diagram as a SISTEMA project file
Export to SISTEMA');
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_EXPORTSISTEMA_PLSTANDARD', 'Export to SISTEMA is not available for PL Standard.'),
  ('MSG_EXPORTSISTEMA_NOSF', 'Cannot export to SISTEMA if there are no safety functions.'),
  ('MSG_EXPORTSISTEMA_NOSUBSYSTEMS', 'The safety functions have no subsystems to export to SISTEMA.'),
  ('MSG_EXPORTSISTEMA_NOTWRITTEN', 'The SISTEMA project file ''%s'' could not be written.'),
  ('MSG_EXPORTSISTEMA_TABLEFAILED', 'The SISTEMA project file could not be built (table %s); no file was written.'),
  ('MSG_EXPORTSISTEMA_SHORTENED', 'Some texts are longer than SISTEMA holds. In the file they were cut to their field''s length and end in […]:
%s');
