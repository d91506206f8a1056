-- The component lists of a safety function for the Corvane design tool: the editors' button
-- and what the export report tells when its CSV file cannot be written.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('BT_CorvaneCOMPONENTLISTS', 'Corvane Component List'),
  ('MSG_CorvaneRPTNOTSAVED', 'ERROR: The report could not be saved.' || char(10) || '%s');
