-- Norm tables that the corrective-measure tree requires to exist.
-- EN-349: ISO 13854:2017 (EN 349), Table 1: minimum gaps a (Espacio, mm) to avoid crushing of parts
-- of the human body; Figura names the picture of the body part.

CREATE TABLE [EN-349_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Parte TEXT,
  Espacio INTEGER,
  Figura TEXT
);
INSERT INTO [EN-349_EN] (ID, Parte, Espacio, Figura) VALUES
  (1, 'Body', 500, 'EN-349-body.png'),
  (2, 'Head (least favourable position)', 300, 'EN-349-head.png'),
  (3, 'Leg', 180, 'EN-349-leg.png'),
  (4, 'Foot', 120, 'EN-349-foot.png'),
  (5, 'Toes', 50, 'EN-349-toes.png'),
  (6, 'Arm', 120, 'EN-349-arm.png'),
  (7, 'Hand, wrist, fist', 100, 'EN-349-hand.png'),
  (8, 'Finger', 25, 'EN-349-finger.png');
