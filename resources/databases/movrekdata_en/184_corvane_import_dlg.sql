-- The import from the Corvane safety design tool: its dialog, its question and its final message.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_CorvaneIMPORT', 'Qentar Import from Corvane'),
  ('LABEL_CorvaneIMPORTSTATUS', 'Warnings: %d , Errors: %d'),
  ('LABEL_CorvaneCHKSKIPSB', 'Skip non configured Safety Blocks'),
  ('MSG_CorvanePARSEERROR', 'The parsed XML contains errors or warnings do you want to continue and import the file?'),
  ('MSG_CorvaneIMPORTDONE', 'Corvane File imported %d zones were imported.'),
  ('MSG_CorvaneIMPORTFAILED', '%d zones could not be converted, see the log.');
