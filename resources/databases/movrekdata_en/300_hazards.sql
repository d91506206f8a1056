-- Hazards and modes of operation.
-- TIPO_RIESGOS and LISTADO_RIESGOS: the hazard groups, origins and potential consequences of
-- ISO 12100:2010, Annex B, Table B.1; codes 118 and 119: contact situations of ISO/TS 15066:2016,
-- 5.5.5. Codes are stored in every project, so a code keeps its hazard once shipped, and the
-- program opens its norm calculators by code: 15 surface temperature (type 3), 17 and 18 noise
-- (type 4), 19 and 20 vibration (type 5), 21 and 22 radiation by EN 12198, which rates optical
-- radiation and electromagnetic fields only (type 6), 26 chemical agents (type 7), 118 and 119
-- collaborative robot contact (type 25). The other hazards of those types keep the codes they were
-- shipped with, so that no project loses them; the noise and vibration ones (types 4 and 5) get
-- and reopen their calculator by type, the others none. The mechanical hazards that Table B.1 would put on 15 and 17 to 20 are on 23
-- to 25, 27 and 28.
-- MODOS: life-cycle phases and tasks of ISO 12100:2010, 5.4 and 5.5.1; mode 4 is the mode that the
-- user describes.
-- ColTabla: columns of the hazard table (Tipo 0 text, 1 picture, 2 HRN factor, 3 HRN result,
-- 4 measures; HRNi, HRNf and HRNGap tell in which scoring the column is shown).

CREATE TABLE [TIPO_RIESGOS_EN] (
  Tipo INTEGER NOT NULL PRIMARY KEY,
  Editable INTEGER,
  Descripcion TEXT
);
INSERT INTO [TIPO_RIESGOS_EN] (Tipo, Editable, Descripcion) VALUES
  (1, 0, 'Mechanical hazards'),
  (2, 0, 'Electrical hazards'),
  (3, 0, 'Thermal hazards'),
  (4, 0, 'Noise hazards'),
  (5, 0, 'Vibration hazards'),
  (6, 0, 'Radiation hazards'),
  (7, 0, 'Material / substance hazards'),
  (8, 0, 'Ergonomic hazards'),
  (9, 0, 'Hazards associated with the environment in which the machine is used'),
  (10, 1, 'Combination of hazards'),
  (25, 0, 'Collaborative robot contact hazards');

CREATE TABLE [LISTADO_RIESGOS_EN] (
  Codigo INTEGER NOT NULL PRIMARY KEY,
  Tipo INTEGER NOT NULL,
  Descripcion TEXT
);
INSERT INTO [LISTADO_RIESGOS_EN] (Codigo, Tipo, Descripcion) VALUES
  (1, 1, 'Crushing: approach of a moving element to a fixed part'),
  (2, 1, 'Shearing: moving elements passing close to each other or to fixed parts'),
  (3, 1, 'Cutting or severing: cutting parts, sharp edges'),
  (4, 1, 'Entanglement: rotating elements, shafts, couplings'),
  (5, 1, 'Drawing-in or trapping: in-running nips of rollers, belts, gears'),
  (6, 1, 'Impact: moving elements, machine motion'),
  (7, 1, 'Stabbing or puncture: angular or pointed parts'),
  (8, 1, 'Friction or abrasion: rough or moving surfaces'),
  (9, 1, 'High pressure: injection or ejection of fluids'),
  (10, 1, 'Ejection of parts, chips or broken tools'),
  (11, 1, 'Loss of stability: overturning of the machine or of its parts'),
  (12, 1, 'Slipping, tripping: rough, slippery or uneven surfaces'),
  (13, 1, 'Falling of persons: height from the ground'),
  (14, 1, 'Falling objects: gravity, suspended loads'),
  (15, 3, 'Contact with hot surfaces: burns (surface temperature of parts within reach)'),
  (16, 1, 'Being thrown: acceleration, deceleration'),
  (17, 4, 'Noise exposure at the workstation: permanent hearing loss (equivalent sound pressure level)'),
  (18, 4, 'Impulsive noise: hearing damage (peak sound pressure level)'),
  (19, 5, 'Hand-arm vibration: daily exposure of the operator (A(8))'),
  (20, 5, 'Whole-body vibration: exposure of the operator (weighted acceleration aw)'),
  (21, 6, 'Non-ionizing radiation emitted by the machine: electromagnetic fields (0 Hz to 300 GHz)'),
  (22, 6, 'Non-ionizing radiation emitted by the machine: optical radiation (ultraviolet, blue light, infrared)'),
  (23, 1, 'Being run over: machinery mobility'),
  (24, 1, 'Elastic elements: release of stored energy of springs'),
  (25, 1, 'Vacuum: suction, suffocation'),
  (26, 7, 'Chemical agents: exposure to hazardous substances above their occupational exposure limits'),
  (27, 1, 'Unexpected start-up or unintended movement'),
  (28, 1, 'Break-up during operation of rotating parts or tools'),
  (31, 2, 'Electric shock: direct contact with live parts'),
  (32, 2, 'Electric shock: indirect contact with parts that have become live under fault conditions'),
  (33, 2, 'Approach to live parts under high voltage: arc, burns'),
  (34, 2, 'Electrostatic phenomena'),
  (35, 2, 'Short circuit or overload: fire, burns'),
  (36, 2, 'Thermal radiation or projection of molten particles from electric arcs'),
  (41, 3, 'Burns and scalds: contact with hot surfaces, objects or materials'),
  (42, 3, 'Cold injuries: contact with cold surfaces or materials'),
  (43, 3, 'Flames or explosion: burns'),
  (44, 3, 'Radiation from heat sources'),
  (45, 3, 'Hot or cold working environment: dehydration, discomfort, frostbite'),
  (51, 4, 'Noise from the manufacturing process: permanent hearing loss'),
  (52, 4, 'Noise from moving parts or exhaust systems: tinnitus, fatigue, stress'),
  (53, 4, 'Noise interfering with speech communication and acoustic signals'),
  (59, 5, 'Hand-arm vibration of hand-held machinery: neurological and vascular disorders'),
  (60, 5, 'Whole-body vibration of mobile machinery or seats: low-back morbidity, spine trauma'),
  (61, 5, 'Cavitation phenomena, misalignment or unbalance of moving parts: discomfort'),
  (65, 6, 'Ionizing radiation sources'),
  (66, 6, 'Low-frequency electromagnetic radiation'),
  (67, 6, 'Radio-frequency electromagnetic radiation'),
  (68, 6, 'Optical radiation (infrared, visible, ultraviolet): damage to eyes and skin'),
  (69, 6, 'Laser radiation'),
  (76, 7, 'Harmful liquids: poisoning, irritation, sensitization'),
  (77, 7, 'Harmful gases and vapours'),
  (78, 7, 'Mists'),
  (79, 7, 'Fumes'),
  (80, 7, 'Dusts'),
  (81, 7, 'Aerosols'),
  (82, 7, 'Biological or microbiological agents (viral or bacterial)'),
  (83, 7, 'Combustible materials: fire'),
  (84, 7, 'Explosive materials or atmospheres: explosion'),
  (85, 7, 'Flammable substances'),
  (86, 7, 'Carcinogenic, mutagenic or reprotoxic substances'),
  (96, 8, 'Access: unhealthy postures'),
  (97, 8, 'Design or location of indicators and visual display units: mistakes'),
  (98, 8, 'Design, location or identification of control devices: human error'),
  (99, 8, 'Effort: excessive effort, fatigue'),
  (100, 8, 'Flicker, dazzling, shadow, stroboscopic effect'),
  (101, 8, 'Local lighting: discomfort, eye strain'),
  (102, 8, 'Mental overload or underload, stress'),
  (103, 8, 'Posture: musculoskeletal disorders'),
  (104, 8, 'Repetitive activity'),
  (105, 8, 'Visibility: human error'),
  (111, 9, 'Dust and fog'),
  (112, 9, 'Electromagnetic disturbance'),
  (113, 9, 'Lightning'),
  (114, 9, 'Moisture'),
  (115, 9, 'Pollution'),
  (116, 9, 'Snow, wind, temperature'),
  (117, 9, 'Water'),
  (118, 25, 'Collaborative robot: quasi-static contact (clamping or crushing of a body region)'),
  (119, 25, 'Collaborative robot: transient contact (impact on a body region)'),
  (121, 10, 'Repetitive activity, effort and high environmental temperature: dehydration, heat stroke'),
  (122, 10, 'Combination of hazards (e.g. noise and vibration, substances and heat)');

CREATE TABLE [MODOS_EN] (
  CodModo INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [MODOS_EN] (CodModo, Descripcion) VALUES
  (1, 'Automatic mode (normal production)'),
  (2, 'Setting, adjustment and process changeover'),
  (3, 'Maintenance and repair'),
  (4, 'Other (described by the user)'),
  (5, 'Cleaning'),
  (6, 'Fault finding and troubleshooting'),
  (7, 'Manual mode and teaching'),
  (8, 'Transport, assembly and installation'),
  (9, 'Commissioning'),
  (10, 'Decommissioning, dismantling and disposal');

CREATE TABLE [ColTabla_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Tipo INTEGER,
  NomCol TEXT,
  HRNi INTEGER,
  HRNf INTEGER,
  HRNGap INTEGER
);
INSERT INTO [ColTabla_EN] (ID, Tipo, NomCol, HRNi, HRNf, HRNGap) VALUES
  (1, 0, 'Hazard', 1, 1, 1),
  (2, 0, 'Hazard type', 1, 1, 1),
  (3, 1, 'Picture', 1, 1, 1),
  (4, 0, 'Applies', 1, 0, 1),
  (5, 2, 'LO', 1, 1, 1),
  (6, 2, 'FE', 1, 1, 1),
  (7, 2, 'DPH', 1, 1, 1),
  (8, 2, 'NP', 1, 1, 1),
  (9, 3, 'HRN', 1, 1, 1),
  (10, 4, 'Corrective Measures', 0, 1, 0),
  (11, 4, 'Current Measures', 0, 0, 1),
  (12, 0, 'Required PL', 0, 1, 0);
