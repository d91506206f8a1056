-- Reference tables of the hazard calculators.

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
