-- The channel editor of the PL diagram's element wizard.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_COMPINFO', 'Component Information:'),
  ('LABEL_COMPONENT', 'Component'),
  ('STR_CH1', 'Channel 1'),
  ('STR_CH2', 'Channel 2'),
  ('STR_CHTEST', 'TestChannel'),
  ('CHECK_1SENSOR', 'Channel 1'),
  ('CHECK_2SENSOR', 'Channel 2'),
  ('LABEL_LINKINFO', 'Double click on element to link to Layout'),
  ('LOG_SIGNALNERROR', 'The indicated number of signals does not match the signals required for the specified category'),
  ('LOG_NOTALLELELINK', 'Not all the elements of the component are linked to layout elements'),
  ('BT_ADDETOCH', 'Add a new element to the channel'),
  ('BT_DELFROMCH', 'Remove the selected element from the channel'),
  ('BT_DRAW_NELONCH', 'Draw new elements on the layout and add them to the channel'),
  ('BT_ADDEFROMLIB', 'Take the selected element''s data from a library'),
  ('TT_COPYCH1TOCH2', 'Copy channel 1 to channel 2'),
  ('MSG_2NDCHINTEGRATION', 'It seems you want to create a redundant architecture but the selected element already has a Subsystem.

Do you want to integrate the existing element into the current architecture?

The existing architecture on the selected layout element will be erased.'),
  ('MSG_WERASEDCH1CONTENTS', 'Channel 1 had no other element: it now holds the elements of channel 2, and channel 2 is empty.');
