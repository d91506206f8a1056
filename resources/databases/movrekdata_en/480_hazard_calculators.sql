-- Reference tables of the access-opening, danger-signal and chemical-agent calculators.
--
-- EN-547: EN 547-3:1996+A1:2008, the body dimensions (mm) the openings of EN 547-1:1996+A1:2008
-- (whole body) and EN 547-2:1996+A1:2008 (parts of the body) start from, by symbol (Constante)
-- and percentile (Percentil: P5, P95, P99; PF a fixed dimension the clause gives).
-- EN-547-SUPLEMENTOS: the supplements (mm) for clothing, equipment and movement the engineer may
-- add to an opening's width and height (EN 547-1 and EN 547-2, Annex A).
-- EN-547-CONSTANTES: the meaning of each symbol.
-- PROVISIONAL: these rows were entered without the licensed text at hand; check every value
-- against EN 547-1, -2 and -3:1996+A1:2008, then mark the tables checked in REFERENCE_CHECKS.

CREATE TABLE [EN-547_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Constante TEXT NOT NULL,
  Percentil TEXT NOT NULL,
  Valor INTEGER NOT NULL
);
INSERT INTO [EN-547_EN] (ID, Constante, Percentil, Valor) VALUES
  (1, 'h1', 'P5', 1530), (2, 'h1', 'P95', 1881), (3, 'h1', 'P99', 1944),
  (4, 'a1', 'P5', 365), (5, 'a1', 'P95', 513), (6, 'a1', 'P99', 535),
  (7, 'b1', 'P5', 230), (8, 'b1', 'P95', 342), (9, 'b1', 'P99', 362),
  (10, 'b2', 'P5', 280), (11, 'b2', 'P95', 400), (12, 'b2', 'P99', 420),
  (13, 'c1', 'P5', 640), (14, 'c1', 'P95', 778), (15, 'c1', 'P99', 800),
  (16, 'c2', 'P5', 480), (17, 'c2', 'P95', 652), (18, 'c2', 'P99', 680),
  (19, 'c3', 'PF', 250),
  (20, 'd1', 'P5', 75), (21, 'd1', 'P95', 120), (22, 'd1', 'P99', 128),
  (23, 'd2', 'P5', 95), (24, 'd2', 'P95', 140),
  (25, 'd3', 'P5', 16), (26, 'd3', 'P95', 22),
  (27, 'a3', 'P5', 80), (28, 'a3', 'P95', 100),
  (29, 'a4', 'P5', 90), (30, 'a4', 'P95', 110),
  (31, 'a5', 'P5', 75), (32, 'a5', 'P95', 90),
  (33, 'a6', 'P5', 90), (34, 'a6', 'P95', 113),
  (35, 'b3', 'P5', 45), (36, 'b3', 'P95', 60),
  (37, 'b4', 'P5', 27), (38, 'b4', 'P95', 36),
  (39, 'h8', 'PF', 120),
  (40, 't1', 'P5', 720), (41, 't2', 'P5', 660), (42, 't3', 'P5', 400),
  (43, 't4', 'P5', 165), (44, 't5', 'P5', 95), (45, 't6', 'P5', 70);

CREATE TABLE [EN-547-SUPLEMENTOS_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT NOT NULL,
  Valor INTEGER NOT NULL
);
INSERT INTO [EN-547-SUPLEMENTOS_EN] (ID, Descripcion, Valor) VALUES
  (1, 'Light clothing', 20),
  (2, 'Heavy clothing or protective clothing', 100),
  (3, 'Protective clothing with thick sleeves', 40),
  (4, 'Protective gloves', 20),
  (5, 'Room for movement', 50),
  (6, 'Footwear and safety helmet', 75),
  (7, 'Tools or parts carried beside the body', 150),
  (8, 'Lateral sway of the body when walking', 100),
  (9, 'Breathing apparatus carried on the back', 200),
  (10, 'Movement of the arm through the opening', 50),
  (11, 'Safety helmet', 60),
  (12, 'Movement of the head', 50),
  (13, 'Movement of both arms', 100),
  (14, 'Protective eyewear or hearing protection', 30),
  (15, 'Movement of one arm up to the shoulder', 50),
  (16, 'Movement of the hand', 25),
  (17, 'Protective gloves on the hand', 20),
  (18, 'Safety footwear', 30),
  (19, 'Movement of the foot', 50),
  (20, 'Movement of the foot and lower leg', 100),
  (21, 'Thick protective clothing on the arms', 30),
  (22, 'Movement of the forearm', 50);

CREATE TABLE [EN-547-CONSTANTES_EN] (
  Constante TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT NOT NULL
);
INSERT INTO [EN-547-CONSTANTES_EN] (Constante, Descripcion) VALUES
  ('h1', 'Body height (stature)'),
  ('a1', 'Maximum body breadth'),
  ('b1', 'Maximum body depth'),
  ('b2', 'Body depth with the arms'),
  ('c1', 'Height of the body when crawling'),
  ('c2', 'Knee height'),
  ('c3', 'Head opening'),
  ('d1', 'Depth of the upper arm'),
  ('d2', 'Diameter of the arm at the shoulder'),
  ('d3', 'Diameter of the index finger'),
  ('a3', 'Hand breadth at the thumb'),
  ('a4', 'Breadth of the fist'),
  ('a5', 'Breadth of four fingers'),
  ('a6', 'Foot breadth'),
  ('b3', 'Thickness of the fist'),
  ('b4', 'Thickness of the hand'),
  ('h8', 'Height of the foot with footwear'),
  ('t1', 'Reach of both arms'),
  ('t2', 'Reach of one arm up to the shoulder'),
  ('t3', 'Reach of the forearm'),
  ('t4', 'Hand length'),
  ('t5', 'Length of the fist'),
  ('t6', 'Finger length');

-- EN-842: EN 842:1996+A1:2008, visual danger signals: where a signal is placed and what its
-- zones A (the signal is seen without turning the eyes or the head) and B (seen with eye
-- movement; the signal needs more luminance or flashing) ask of it.
-- PROVISIONAL: check the texts against the licensed EN 842:1996+A1:2008, then mark the table
-- checked in REFERENCE_CHECKS.
CREATE TABLE [EN-842_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT NOT NULL,
  ZonaA TEXT,
  ZonaB TEXT
);
INSERT INTO [EN-842_EN] (ID, Descripcion, ZonaA, ZonaB) VALUES
  (1, 'In the operator''s normal line of sight at the workstation',
   'Within 15° of the normal line of sight.',
   'Between 15° and 30° of the normal line of sight, with a flashing signal or a higher luminance.'),
  (2, 'At the hazard zone, seen from the access paths',
   'Within 15° of the line of sight of a person approaching the hazard zone.',
   'Between 15° and 30° of that line of sight, with a flashing signal or a higher luminance.'),
  (3, 'On the machine, for persons in its surroundings',
   'Visible from every place where persons may be exposed, within 15° of their line of sight.',
   'Between 15° and 30° of their line of sight, with a flashing signal or a higher luminance.');

-- REFERENCE_CHECKS: whether the rows of a reference table were checked against the licensed
-- standard (Verificada 1). Until then the calculators that read a table tell the engineer, in
-- the dialog and in the result text, that its values are provisional.
CREATE TABLE [REFERENCE_CHECKS_EN] (
  Tabla TEXT NOT NULL PRIMARY KEY,
  Verificada INTEGER NOT NULL DEFAULT 0
);
INSERT INTO [REFERENCE_CHECKS_EN] (Tabla, Verificada) VALUES
  ('EN-547', 0),
  ('EN-547-SUPLEMENTOS', 0),
  ('EN-842', 0);
-- %s is the standard the calculator names.
INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_PROVISIONALREFVALUES', 'PROVISIONAL REFERENCE VALUES: the %s values this calculator uses were entered without the licensed standard and have not been checked against it. Check them against the standard before relying on this result.');

-- Chemical agents
-- FRASESR: the risk phrases (R phrases) of Council Directive 67/548/EEC, Annex III, as last
--   amended by Commission Directive 2001/59/EC (28th adaptation), by their number. The CLP
--   regulation withdrew them; older projects' substances still carry their codes. Phrases 13 and
--   47 were deleted from the annex and have no row.
-- NOTAS_SUSTANCIAS: the notations that accompany a limit value, by their key.
CREATE TABLE [FRASESR_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [FRASESR_EN] (ID, Descripcion) VALUES
  (1, 'R1: Explosive when dry.'),
  (2, 'R2: Risk of explosion by shock, friction, fire or other sources of ignition.'),
  (3, 'R3: Extreme risk of explosion by shock, friction, fire or other sources of ignition.'),
  (4, 'R4: Forms very sensitive explosive metallic compounds.'),
  (5, 'R5: Heating may cause an explosion.'),
  (6, 'R6: Explosive with or without contact with air.'),
  (7, 'R7: May cause fire.'),
  (8, 'R8: Contact with combustible material may cause fire.'),
  (9, 'R9: Explosive when mixed with combustible material.'),
  (10, 'R10: Flammable.'),
  (11, 'R11: Highly flammable.'),
  (12, 'R12: Extremely flammable.'),
  (14, 'R14: Reacts violently with water.'),
  (15, 'R15: Contact with water liberates extremely flammable gases.'),
  (16, 'R16: Explosive when mixed with oxidising substances.'),
  (17, 'R17: Spontaneously flammable in air.'),
  (18, 'R18: In use, may form flammable/explosive vapour-air mixture.'),
  (19, 'R19: May form explosive peroxides.'),
  (20, 'R20: Harmful by inhalation.'),
  (21, 'R21: Harmful in contact with skin.'),
  (22, 'R22: Harmful if swallowed.'),
  (23, 'R23: Toxic by inhalation.'),
  (24, 'R24: Toxic in contact with skin.'),
  (25, 'R25: Toxic if swallowed.'),
  (26, 'R26: Very toxic by inhalation.'),
  (27, 'R27: Very toxic in contact with skin.'),
  (28, 'R28: Very toxic if swallowed.'),
  (29, 'R29: Contact with water liberates toxic gas.'),
  (30, 'R30: Can become highly flammable in use.'),
  (31, 'R31: Contact with acids liberates toxic gas.'),
  (32, 'R32: Contact with acids liberates very toxic gas.'),
  (33, 'R33: Danger of cumulative effects.'),
  (34, 'R34: Causes burns.'),
  (35, 'R35: Causes severe burns.'),
  (36, 'R36: Irritating to eyes.'),
  (37, 'R37: Irritating to respiratory system.'),
  (38, 'R38: Irritating to skin.'),
  (39, 'R39: Danger of very serious irreversible effects.'),
  (40, 'R40: Limited evidence of a carcinogenic effect.'),
  (41, 'R41: Risk of serious damage to eyes.'),
  (42, 'R42: May cause sensitisation by inhalation.'),
  (43, 'R43: May cause sensitisation by skin contact.'),
  (44, 'R44: Risk of explosion if heated under confinement.'),
  (45, 'R45: May cause cancer.'),
  (46, 'R46: May cause heritable genetic damage.'),
  (48, 'R48: Danger of serious damage to health by prolonged exposure.'),
  (49, 'R49: May cause cancer by inhalation.'),
  (50, 'R50: Very toxic to aquatic organisms.'),
  (51, 'R51: Toxic to aquatic organisms.'),
  (52, 'R52: Harmful to aquatic organisms.'),
  (53, 'R53: May cause long-term adverse effects in the aquatic environment.'),
  (54, 'R54: Toxic to flora.'),
  (55, 'R55: Toxic to fauna.'),
  (56, 'R56: Toxic to soil organisms.'),
  (57, 'R57: Toxic to bees.'),
  (58, 'R58: May cause long-term adverse effects in the environment.'),
  (59, 'R59: Dangerous for the ozone layer.'),
  (60, 'R60: May impair fertility.'),
  (61, 'R61: May cause harm to the unborn child.'),
  (62, 'R62: Possible risk of impaired fertility.'),
  (63, 'R63: Possible risk of harm to the unborn child.'),
  (64, 'R64: May cause harm to breast-fed babies.'),
  (65, 'R65: Harmful: may cause lung damage if swallowed.'),
  (66, 'R66: Repeated exposure may cause skin dryness or cracking.'),
  (67, 'R67: Vapours may cause drowsiness and dizziness.'),
  (68, 'R68: Possible risk of irreversible effects.');

CREATE TABLE [NOTAS_SUSTANCIAS_EN] (
  Clave TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [NOTAS_SUSTANCIAS_EN] (Clave, Descripcion) VALUES
  ('Skin', 'Possibility of significant uptake through the skin.'),
  ('Sen', 'Sensitiser: may cause sensitisation by inhalation or by skin contact.'),
  ('VLB', 'Biological limit values are set for this agent.'),
  ('C', 'Carcinogen or mutagen: Directive 2004/37/EC applies; exposure is kept as low as technically possible.'),
  ('R', 'Toxic for reproduction: exposure is kept as low as technically possible.');
