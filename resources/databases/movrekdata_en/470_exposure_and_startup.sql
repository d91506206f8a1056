-- Norm tables of the exposure pre-calculations and the start-up prevention calculator.

-- EN-1032: texts of the vibration pre-calculation. Rows 1-2 the kinds of vibration, 3-6 the
-- daily exposure limit and action values of Directive 2002/44/EC, Art. 3 (hand-arm 5 and
-- 2.5 m/s², whole body 1.15 and 0.5 m/s², both as A(8)); rows 7 and 8 turn the verdict lines on.
CREATE TABLE [EN-1032_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1032_EN] (ID, Descripcion) VALUES
  (1, 'Hand-arm vibration'),
  (2, 'Whole-body vibration'),
  (3, 'Exposure limit value: A(8) = 5 m/s²'),
  (4, 'Exposure action value: A(8) = 2.5 m/s²'),
  (5, 'Exposure limit value: A(8) = 1.15 m/s²'),
  (6, 'Exposure action value: A(8) = 0.5 m/s²'),
  (7, 'No additional measures'),
  (8, 'Additional measures');

-- EN-1030-1032-MEDIDAS: measures against exposure to mechanical vibration, Directive
-- 2002/44/EC, Art. 5(2) (a) to (i); row 1 is the heading, which the calculator does not list.
CREATE TABLE [EN-1030-1032-MEDIDAS_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1030-1032-MEDIDAS_EN] (ID, Descripcion) VALUES
  (1, 'Measures to reduce exposure to mechanical vibration'),
  (2, 'Other working methods that require less exposure to mechanical vibration'),
  (3, 'Work equipment of appropriate ergonomic design producing, given the work to be done, the least possible vibration'),
  (4, 'Auxiliary equipment that reduces the risk of injuries caused by vibration, such as seats that effectively reduce whole-body vibration and handles that reduce the vibration transmitted to the hand-arm system'),
  (5, 'Appropriate maintenance programmes for work equipment, the workplace and workplace systems'),
  (6, 'Design and layout of workplaces and work stations'),
  (7, 'Adequate information and training to instruct workers to use work equipment correctly and safely in order to reduce their exposure to mechanical vibration'),
  (8, 'Limitation of the duration and intensity of the exposure'),
  (9, 'Appropriate work schedules with adequate rest periods'),
  (10, 'Clothing to protect exposed workers from cold and damp');

-- EN-11200: measures of the noise pre-calculation by band, Directive 2003/10/EC, Arts. 5 to 7
-- and 10. Above the lower band 1, 2, 3; above the upper 1, 2, 4; the highest band 4 to 7.
CREATE TABLE [EN-11200_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-11200_EN] (ID, Descripcion) VALUES
  (1, 'Individual hearing protectors shall be made available to workers.'),
  (2, 'Workers shall receive information and training on the risks of exposure to noise, the measures taken and the correct use of hearing protectors.'),
  (3, 'Preventive audiometric testing shall be available to workers.'),
  (4, 'Individual hearing protectors shall be used; their wearing shall be enforced.'),
  (5, 'A programme of technical and/or organisational measures to reduce the exposure to noise shall be established and implemented.'),
  (6, 'Workplaces shall be marked with signs; they shall be delimited and access to them restricted where technically feasible.'),
  (7, 'Workers shall have the right to have their hearing checked by a doctor.');

-- EN-1200-METODOS: the methods of determining emission sound pressure levels at a work station
-- (ISO 11201:2010, ISO 11202:2010, ISO 11203:1995, ISO 11204:2010).
CREATE TABLE [EN-1200-METODOS_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1200-METODOS_EN] (ID, Descripcion) VALUES
  (1, 'ISO 11201 - engineering method in an essentially free field over a reflecting plane'),
  (2, 'ISO 11202 - survey method applying approximate environmental corrections'),
  (3, 'ISO 11203 - determination from the sound power level'),
  (4, 'ISO 11204 - method requiring environmental corrections');

-- EN-1037-TIPOS and EN-1037: the measures of ISO 14118:2017 against unexpected start-up, one
-- kind per page: isolation from energy supplies (5.2), locking of the isolating devices (5.3),
-- dissipation or restraint of stored energy (5.4) and the other measures of clause 6. Subtipo
-- is the technology: 1 electrical (mechanical on the dissipation page), 2 hydraulic,
-- 3 pneumatic.
CREATE TABLE [EN-1037-TIPOS_EN] (
  TIPO INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1037-TIPOS_EN] (TIPO, Descripcion) VALUES
  (1, 'Isolation from energy supplies'),
  (2, 'Locking of the isolating devices'),
  (3, 'Dissipation or restraint of stored energy'),
  (4, 'Other measures against unexpected start-up');

CREATE TABLE [EN-1037_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Tipo INTEGER,
  Subtipo INTEGER,
  Descripcion TEXT
);
INSERT INTO [EN-1037_EN] (ID, Tipo, Subtipo, Descripcion) VALUES
  (1, 1, 1, 'Main disconnecting switch with isolating function (IEC 60204-1, 5.3)'),
  (2, 1, 1, 'Plug and socket combination within sight of the operator'),
  (3, 1, 1, 'Disconnecting device for a part of the machine'),
  (4, 1, 2, 'Hydraulic isolating valve with reliable position indication'),
  (5, 1, 2, 'Shut-off of the hydraulic power unit from its energy supply'),
  (6, 1, 3, 'Pneumatic isolating valve that vents the downstream circuit'),
  (7, 1, 3, 'Quick-release coupling to separate the compressed-air supply'),
  (8, 2, 1, 'Padlock on the isolating device, one per person working on the machine'),
  (9, 2, 1, 'Isolating device lockable only in its isolated position'),
  (10, 2, 1, 'Locking of an enclosure or room that contains the isolating device'),
  (11, 2, 1, 'Trapped-key system'),
  (12, 3, 2, 'Discharge of hydraulic accumulators'),
  (13, 3, 2, 'Lowering or mechanical support of loads held by hydraulic cylinders'),
  (14, 3, 3, 'Venting of pneumatic reservoirs and pipes'),
  (15, 3, 3, 'Restraint of parts moved by trapped air'),
  (16, 3, 1, 'Mechanical restraint of parts that can move under gravity (props, pins)'),
  (17, 3, 1, 'Release of energy stored in springs'),
  (18, 3, 1, 'Braking or restraint of inertial masses until they stop'),
  (19, 3, 1, 'Discharge of capacitors'),
  (20, 4, 1, 'Start commands cannot be given while a person is in a danger zone (design of the control system)'),
  (21, 4, 1, 'Safe torque off or other monitored stop during intervention'),
  (22, 4, 1, 'Enabling device or hold-to-run control for interventions with the machine powered'),
  (23, 4, 1, 'Start controls guarded against accidental actuation'),
  (24, 4, 1, 'Automatic monitoring of the isolation and dissipation (e.g. position of isolating devices)'),
  (25, 4, 1, 'Warning devices and signs at the place of intervention');
