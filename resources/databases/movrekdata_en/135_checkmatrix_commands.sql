-- The validation view's commands: its context menu (menu 2002), the restart of validation
-- and the options of the restart.
CREATE TABLE IF NOT EXISTS [CHECKMATRIX_MNU_EN] (
  Id INTEGER NOT NULL,
  Position INTEGER NOT NULL,
  RootMenu INTEGER NOT NULL,
  Descripcion TEXT
);

INSERT OR IGNORE INTO [CHECKMATRIX_MNU_EN] (Id, Position, RootMenu, Descripcion) VALUES
  (2002, 0, -1, 'Context'),
  (32791, -1, 2002, 'Validate the current selection automatically'),
  (32771, -1, 2002, 'Safety Matrix Validation'),
  (32772, -1, 2002, 'Element Test Validation'),
  (32779, -1, 2002, 'Zone Measures Validation'),
  (32778, -1, 2002, 'Generate corrective measures validation report '),
  (32774, -1, 2002, 'Display Zones'),
  (32775, -1, 2002, 'Display Elements'),
  (32780, -1, 2002, 'Restart Validation');

INSERT OR IGNORE INTO [CHECKMATRIX_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_TESTELEMRESTART', 'Restart the validation tests of the Elements'),
  ('IDC_CMVALRESTART', 'Restart the validation of the Corrective Measures'),
  ('MSG_ASFVALRESETTYPE', 'Select the type of validation you want to restart:'),
  ('IDC_ONLYRESPONSIBLERESET', 'Reset only responsible data'),
  ('IDC_CMALLDATARESET', 'Reset data of the responsible and states'),
  ('MSG_CMWHATRESET', 'Select what data you want to restore:'),
  ('IDD_DLGRESETVALIDATIONS', 'Reset validations options'),
  ('LABEL_VALMETHODCHOOSE', 'Validation method:'),
  ('LABEL_RESETCURRENTFILE', 'Reset validation on current file'),
  ('LABEL_RESETONNEWFILE', 'Reset validations and save a new project file');

INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_EXPERTMODE', 'Fast Mode (for experts)'),
  ('LABEL_STEPBYSTEP', 'Step by Step');
