-- Body regions of ISO/TS 15066:2016 with their biomechanical limits.
-- Sources: ISO/TS 15066:2016, Annex A: Table A.2 (maximum permissible quasi-static pressure maxP in
-- N/cm2 and force maxF in N; D dominant, ND non-dominant side), Table A.3 (effective spring constant
-- KConstant in N/mm and effective mass EffectiveMass in kg of the body region).
-- maxPMul and maxFMul are the multipliers for transient contact (2), 0 where transient contact is not
-- permitted (skull, forehead and face). maxEnergy (J) is the transferable energy E = F^2 / (2 k) of
-- A.3.3 with F the transient force limit (the quasi-static one where transient contact is not permitted).

CREATE TABLE [EN-15066_EN] (
  Id INTEGER NOT NULL PRIMARY KEY,
  BodyRegion TEXT NOT NULL,
  SpecificBodyArea TEXT,
  maxP REAL,
  maxF REAL,
  maxEnergy REAL,
  EffectiveMass REAL,
  KConstant INTEGER,
  maxPMul INTEGER,
  maxFMul INTEGER
);
INSERT INTO [EN-15066_EN] (Id, BodyRegion, SpecificBodyArea, maxP, maxF, maxEnergy, EffectiveMass, KConstant, maxPMul, maxFMul) VALUES
  (1, 'Skull and forehead', 'Middle of forehead', 130.0, 130.0, 0.056, 4.4, 150, 0, 0),
  (2, 'Skull and forehead', 'Temple', 110.0, 130.0, 0.056, 4.4, 150, 0, 0),
  (3, 'Face', 'Masticatory muscle', 110.0, 65.0, 0.028, 4.4, 75, 0, 0),
  (4, 'Neck', 'Neck muscle', 140.0, 150.0, 0.9, 1.2, 50, 2, 2),
  (5, 'Neck', 'Seventh neck muscle', 210.0, 150.0, 0.9, 1.2, 50, 2, 2),
  (6, 'Back and shoulders', 'Shoulder joint', 160.0, 210.0, 2.52, 40.0, 35, 2, 2),
  (7, 'Back and shoulders', 'Fifth lumbar vertebra', 210.0, 210.0, 2.52, 40.0, 35, 2, 2),
  (8, 'Chest', 'Sternum', 120.0, 140.0, 1.568, 40.0, 25, 2, 2),
  (9, 'Chest', 'Pectoral muscle', 170.0, 140.0, 1.568, 40.0, 25, 2, 2),
  (10, 'Abdomen', 'Abdominal muscle', 140.0, 110.0, 2.42, 40.0, 10, 2, 2),
  (11, 'Pelvis', 'Pelvic bone', 210.0, 180.0, 2.592, 40.0, 25, 2, 2),
  (12, 'Upper arms and elbow joints', 'Deltoid muscle', 190.0, 150.0, 1.5, 3.0, 30, 2, 2),
  (13, 'Upper arms and elbow joints', 'Humerus', 220.0, 150.0, 1.5, 3.0, 30, 2, 2),
  (14, 'Lower arms and wrist joints', 'Radial bone', 190.0, 160.0, 1.28, 2.0, 40, 2, 2),
  (15, 'Lower arms and wrist joints', 'Forearm muscle', 180.0, 160.0, 1.28, 2.0, 40, 2, 2),
  (16, 'Lower arms and wrist joints', 'Arm nerve', 180.0, 160.0, 1.28, 2.0, 40, 2, 2),
  (17, 'Hands and fingers', 'Forefinger pad D', 300.0, 140.0, 0.523, 0.6, 75, 2, 2),
  (18, 'Hands and fingers', 'Forefinger pad ND', 270.0, 140.0, 0.523, 0.6, 75, 2, 2),
  (19, 'Hands and fingers', 'Forefinger end joint D', 280.0, 140.0, 0.523, 0.6, 75, 2, 2),
  (20, 'Hands and fingers', 'Forefinger end joint ND', 220.0, 140.0, 0.523, 0.6, 75, 2, 2),
  (21, 'Hands and fingers', 'Thenar eminence', 200.0, 140.0, 0.523, 0.6, 75, 2, 2),
  (22, 'Hands and fingers', 'Palm D', 260.0, 140.0, 0.523, 0.6, 75, 2, 2),
  (23, 'Hands and fingers', 'Palm ND', 260.0, 140.0, 0.523, 0.6, 75, 2, 2),
  (24, 'Hands and fingers', 'Back of the hand D', 200.0, 140.0, 0.523, 0.6, 75, 2, 2),
  (25, 'Hands and fingers', 'Back of the hand ND', 190.0, 140.0, 0.523, 0.6, 75, 2, 2),
  (26, 'Thighs and knees', 'Thigh muscle', 250.0, 220.0, 1.936, 75.0, 50, 2, 2),
  (27, 'Thighs and knees', 'Kneecap', 220.0, 220.0, 1.936, 75.0, 50, 2, 2),
  (28, 'Lower legs', 'Middle of shin', 220.0, 130.0, 0.563, 75.0, 60, 2, 2),
  (29, 'Lower legs', 'Calf muscle', 210.0, 130.0, 0.563, 75.0, 60, 2, 2);
