-- The PL tree's safety-function relations dialog: its caption and the text above its tree.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_SFRELATION', 'Safety Funcion Relations');

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('LABEL_SFDELMSG', 'The selected safety function is associated to corrective measures, select wich ones are going to be deleted.');
