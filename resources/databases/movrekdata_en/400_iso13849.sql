-- ISO 13849-1 reference tables.
-- Source: ISO 13849-1:2015 (EN ISO 13849-1:2015):
--   PERFORMANCE_LEVEL: 4.5.1 and Table 2 (PL a-e); PL_CAT: schema pictures of the designated
--   architectures, 6.2 (files of the folder general_psmrs); EN-1394-10 with the demand tables
--   EN-1394-10-MTTFd, -DCavg and -CCF: Table 10 (summary of requirements for categories);
--   EN-1394-C1: Table C.1 (typical MTTFd and B10D values); EN-1394-E1 and EN-1394-E1-TIPOS: Table E.1
--   (estimates of diagnostic coverage; DC in whole percent, Dependencia what the DC depends on,
--   NotEnoughForPL the PL that the measure alone does not reach); EN-1394-F1 and EN-1394-F1-TIPOS:
--   Table F.1 (scoring of measures against common cause failure, at least 65 of 100 points);
--   EN-1394-FTIPO: safety functions of clause 5.2; PSMRS_CODES and PSMRS_SIMB: the blocks and symbols
--   of the designated architectures, 6.2.
--   D_TECHNOLOGY and D_DETERMINATION: technology of a component (Val the SISTEMA library code, ID the
--   number the PL model keeps) and how a value was determined (Val the SISTEMA library code), as the
--   SISTEMA component libraries (IFA) classify them.

CREATE TABLE [PERFORMANCE_LEVEL_EN] (
  Codigo INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [PERFORMANCE_LEVEL_EN] (Codigo, Descripcion) VALUES
  (1, 'a'),
  (2, 'b'),
  (3, 'c'),
  (4, 'd'),
  (5, 'e');

CREATE TABLE [PL_CAT_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Categoria TEXT,
  File TEXT
);
INSERT INTO [PL_CAT_EN] (ID, Categoria, File) VALUES
  (0, 'B', 'cat_b.png'),
  (1, '1', 'cat_1.png'),
  (2, '2', 'cat_2.png'),
  (3, '3', 'cat_3.png'),
  (4, '4', 'cat_4.png');

CREATE TABLE [EN-1394-10_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Categoria TEXT,
  Requisitos TEXT,
  Comportamiento TEXT,
  Principios TEXT,
  MTTFd INTEGER,
  DCavg INTEGER,
  CCF INTEGER
);
INSERT INTO [EN-1394-10_EN] (ID, Categoria, Requisitos, Comportamiento, Principios, MTTFd, DCavg, CCF) VALUES
  (1, 'B', 'SRP/CS and/or their protective equipment, as well as their components, shall be designed, constructed, selected, assembled and combined in accordance with relevant standards so that they can withstand the expected influences. Basic safety principles shall be used.', 'The occurrence of a fault can lead to the loss of the safety function.', 'Mainly characterized by selection of components.', 1, 1, 1),
  (2, '1', 'Requirements of B shall apply. Well-tried components and well-tried safety principles shall be used.', 'The occurrence of a fault can lead to the loss of the safety function but the probability of occurrence is lower than for category B.', 'Mainly characterized by selection of components.', 2, 1, 1),
  (3, '2', 'Requirements of B and the use of well-tried safety principles shall apply. The safety function shall be checked at suitable intervals by the machine control system.', 'The occurrence of a fault can lead to the loss of the safety function between the checks. The loss of the safety function is detected by the check.', 'Mainly characterized by structure.', 3, 2, 2),
  (4, '3', 'Requirements of B and the use of well-tried safety principles shall apply. Safety-related parts shall be designed so that a single fault in any of these parts does not lead to the loss of the safety function, and whenever reasonably practicable, the single fault is detected.', 'When a single fault occurs, the safety function is always performed. Some, but not all, faults will be detected. Accumulation of undetected faults can lead to the loss of the safety function.', 'Mainly characterized by structure.', 3, 2, 2),
  (5, '4', 'Requirements of B and the use of well-tried safety principles shall apply. Safety-related parts shall be designed so that a single fault in any of these parts does not lead to a loss of the safety function, and the single fault is detected at or before the next demand upon the safety function, but if this detection is not possible, an accumulation of undetected faults shall not lead to the loss of the safety function.', 'When a single fault occurs, the safety function is always performed. Detection of accumulated faults reduces the probability of the loss of the safety function (high DC). The faults will be detected in time to prevent the loss of the safety function.', 'Mainly characterized by structure.', 2, 3, 2);

CREATE TABLE [EN-1394-10-MTTFd_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1394-10-MTTFd_EN] (ID, Descripcion) VALUES
  (1, 'MTTFd of each channel: low to medium'),
  (2, 'MTTFd of each channel: high'),
  (3, 'MTTFd of each channel: low to high');

CREATE TABLE [EN-1394-10-DCavg_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1394-10-DCavg_EN] (ID, Descripcion) VALUES
  (1, 'DCavg: none'),
  (2, 'DCavg: low to medium'),
  (3, 'DCavg: high');

CREATE TABLE [EN-1394-10-CCF_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1394-10-CCF_EN] (ID, Descripcion) VALUES
  (1, 'CCF: not relevant'),
  (2, 'CCF: required, at least 65 points (Annex F)');

CREATE TABLE [EN-1394-C1_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Component TEXT,
  Valor INTEGER,
  ValorAfectado INTEGER
);
INSERT INTO [EN-1394-C1_EN] (ID, Component, Valor, ValorAfectado) VALUES
  (1, 'Mechanical components (MTTFd)', 150, 0),
  (2, 'Hydraulic components, nop >= 1 000 000 cycles/year (MTTFd)', 150, 0),
  (3, 'Hydraulic components, 500 000 <= nop < 1 000 000 cycles/year (MTTFd)', 300, 0),
  (4, 'Hydraulic components, 250 000 <= nop < 500 000 cycles/year (MTTFd)', 600, 0),
  (5, 'Hydraulic components, nop < 250 000 cycles/year (MTTFd)', 1200, 0),
  (6, 'Pneumatic components (B10D)', 20000000, 1),
  (7, 'Relays and contactor relays with small load (B10D)', 20000000, 1),
  (8, 'Relays and contactor relays with maximum load (B10D)', 400000, 1),
  (9, 'Proximity switches with small load (B10D)', 20000000, 1),
  (10, 'Proximity switches with maximum load (B10D)', 400000, 1),
  (11, 'Contactors with small load (B10D)', 20000000, 1),
  (12, 'Contactors with nominal load (B10D)', 1300000, 1),
  (13, 'Position switches, independent of load (B10D)', 20000000, 1),
  (14, 'Position switches with separate actuator and guard locking (B10D)', 2000000, 1),
  (15, 'Emergency stop devices, independent of load (B10D)', 100000, 1),
  (16, 'Enabling switches and push buttons, independent of load (B10D)', 100000, 1);

CREATE TABLE [EN-1394-E1-TIPOS_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1394-E1-TIPOS_EN] (ID, Descripcion) VALUES
  (1, 'Input device'),
  (2, 'Logic'),
  (3, 'Output device');

CREATE TABLE [EN-1394-E1_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Tipo INTEGER NOT NULL,
  DCStart INTEGER,
  DCEnd INTEGER,
  Descripcion TEXT,
  Dependencia TEXT,
  NotEnoughForPL TEXT
);
INSERT INTO [EN-1394-E1_EN] (ID, Tipo, DCStart, DCEnd, Descripcion, Dependencia, NotEnoughForPL) VALUES
  (1, 1, 90, 90, 'Cyclic test stimulus by dynamic change of the input signals', '', ''),
  (2, 1, 99, 99, 'Plausibility check, e.g. use of normally open and normally closed mechanically linked contacts', '', ''),
  (3, 1, 0, 99, 'Cross monitoring of inputs without dynamic test', 'how often a signal change is done by the application', ''),
  (4, 1, 90, 90, 'Cross monitoring of input signals with dynamic test if short circuits are not detectable (for multiple I/O)', '', ''),
  (5, 1, 99, 99, 'Cross monitoring of input signals and intermediate results within the logic, and temporal and logical software monitor of the program flow and detection of static faults and short circuits (for multiple I/O)', '', ''),
  (6, 1, 90, 99, 'Indirect monitoring (e.g. monitoring by pressure switch, electrical position monitoring of actuators)', 'the application', ''),
  (7, 1, 99, 99, 'Direct monitoring (e.g. electrical position monitoring of control valves, monitoring of electromechanical devices by mechanically linked contact elements)', '', ''),
  (8, 1, 0, 99, 'Fault detection by the process', 'the application', 'e'),
  (9, 1, 60, 60, 'Monitoring some characteristics of the sensor (response time, range of analogue signals, e.g. electrical resistance, capacitance)', '', ''),
  (20, 2, 90, 99, 'Indirect monitoring (e.g. monitoring by pressure switch, electrical position monitoring of actuators)', 'the application', ''),
  (21, 2, 99, 99, 'Direct monitoring (e.g. electrical position monitoring of control valves, monitoring of electromechanical devices by mechanically linked contact elements)', '', ''),
  (22, 2, 60, 60, 'Simple temporal time monitoring of the logic (e.g. timer as watchdog, where trigger points are within the program of the logic)', '', ''),
  (23, 2, 90, 90, 'Temporal and logical monitoring of the logic by the watchdog, where the test equipment does plausibility checks of the behaviour of the logic', '', ''),
  (24, 2, 90, 90, 'Start-up self-tests to detect latent faults in parts of the logic (e.g. program and data memories, input/output ports, interfaces)', 'the testing technique', ''),
  (25, 2, 90, 90, 'Checking the monitoring device reaction capability (e.g. watchdog) by the main channel at start-up or whenever the safety function is demanded or whenever an external signal demands it, through an input facility', '', ''),
  (26, 2, 99, 99, 'Dynamic principle (all components of the logic are required to change the state ON-OFF-ON when the safety function is demanded), e.g. interlocking circuit implemented by relays', '', ''),
  (27, 2, 90, 90, 'Invariable memory: signature of one word (8 bit)', '', ''),
  (28, 2, 99, 99, 'Invariable memory: signature of a double word (16 bit)', '', ''),
  (29, 2, 60, 60, 'Variable memory: RAM test by use of redundant data, e.g. flags, markers, constants, timers, and cross comparison of these data', '', ''),
  (30, 2, 60, 60, 'Variable memory: check for readability and writability of used data memory cells', '', ''),
  (31, 2, 99, 99, 'Variable memory: RAM monitoring with modified Hamming code or RAM self-test (e.g. galpat or Abraham)', '', ''),
  (32, 2, 60, 90, 'Processing unit: self-test by software', '', ''),
  (33, 2, 90, 99, 'Processing unit: coded processing', '', ''),
  (34, 2, 0, 99, 'Fault detection by the process', 'the application', 'e'),
  (40, 3, 0, 99, 'Monitoring of outputs by one channel without dynamic test', 'how often a signal change is done by the application', ''),
  (41, 3, 0, 99, 'Cross monitoring of outputs without dynamic test', 'how often a signal change is done by the application', ''),
  (42, 3, 90, 90, 'Cross monitoring of output signals with dynamic test without detection of short circuits (for multiple I/O)', '', ''),
  (43, 3, 99, 99, 'Cross monitoring of output signals and intermediate results within the logic, and temporal and logical software monitor of the program flow and detection of static faults and short circuits (for multiple I/O)', '', ''),
  (44, 3, 90, 90, 'Redundant shut-off path with monitoring of one of the actuators either by logic or by test equipment', '', ''),
  (45, 3, 90, 99, 'Indirect monitoring (e.g. monitoring by pressure switch, electrical position monitoring of actuators)', 'the application', ''),
  (46, 3, 0, 99, 'Fault detection by the process', 'the application', 'e'),
  (47, 3, 99, 99, 'Direct monitoring (e.g. electrical position monitoring of control valves, monitoring of electromechanical devices by mechanically linked contact elements)', '', ''),
  (48, 3, 99, 99, 'Redundant shut-off path with monitoring of the actuators by logic and test equipment', '', '');

CREATE TABLE [EN-1394-F1-TIPOS_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1394-F1-TIPOS_EN] (ID, Descripcion) VALUES
  (1, 'Separation / segregation'),
  (2, 'Diversity'),
  (3, 'Design / application / experience'),
  (4, 'Assessment / analysis'),
  (5, 'Competence / training'),
  (6, 'Environmental');

CREATE TABLE [EN-1394-F1_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Tipo INTEGER NOT NULL,
  Descripcion TEXT,
  Puntos INTEGER
);
INSERT INTO [EN-1394-F1_EN] (ID, Tipo, Descripcion, Puntos) VALUES
  (1, 1, 'Physical separation between signal paths, e.g. separation in wiring and piping, sufficient clearances and creepage distances on printed-circuit boards', 15),
  (2, 2, 'Different technologies, designs or physical principles are used, e.g. first channel programmable electronic and second channel hardwired, kind of initiation, pressure and temperature; measuring of distance and pressure, digital and analogue; components of different manufacturers', 20),
  (3, 3, 'Protection against over-voltage, over-pressure, over-current, over-temperature, etc.', 15),
  (4, 3, 'Components used are well-tried', 5),
  (5, 4, 'For each part of the safety-related parts of the control system a failure mode and effect analysis has been carried out and its results taken into account to avoid common-cause failures in the design', 5),
  (6, 5, 'Training of designers to understand the causes and consequences of common cause failures', 5),
  (7, 6, 'Electrical/electronic systems: prevention of contamination and electromagnetic disturbances (EMC) to protect against common cause failures, in accordance with appropriate standards (e.g. IEC 61326-3-1). Fluidic systems: filtration of the pressure medium, prevention of dirt intake, drainage of compressed air, in compliance with the requirements of the component manufacturers concerning the purity of the pressure medium', 25),
  (8, 6, 'Other influences: consideration of the requirements for immunity to all relevant environmental influences such as temperature, shock, vibration, humidity (e.g. as specified in relevant standards)', 10);

CREATE TABLE [EN-1394-FTIPO_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [EN-1394-FTIPO_EN] (ID, Descripcion) VALUES
  (1, 'Safety-related stop function (ISO 13849-1, 5.2.1)'),
  (2, 'Manual reset function (ISO 13849-1, 5.2.2)'),
  (3, 'Start / restart function (ISO 13849-1, 5.2.3)'),
  (4, 'Local control function (ISO 13849-1, 5.2.4)'),
  (5, 'Muting function (ISO 13849-1, 5.2.5)'),
  (6, 'Hold-to-run function (ISO 13849-1, 5.2.6)'),
  (7, 'Enabling device function (ISO 13849-1, 5.2.7)'),
  (8, 'Prevention of unexpected start-up (ISO 13849-1, 5.2.8)'),
  (9, 'Escape and rescue of trapped persons (ISO 13849-1, 5.2.9)'),
  (10, 'Isolation and energy dissipation function (ISO 13849-1, 5.2.10)'),
  (11, 'Control modes and mode selection (ISO 13849-1, 5.2.11)'),
  (12, 'Interaction between different safety-related parts of control systems (ISO 13849-1, 5.2.12)'),
  (13, 'Monitoring of parameterization of safety-related input values (ISO 13849-1, 5.2.13)'),
  (14, 'Emergency stop function (ISO 13850)');

CREATE TABLE [PSMRS_CODES_EN] (
  IDFuncion INTEGER NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [PSMRS_CODES_EN] (IDFuncion, Descripcion) VALUES
  (1, 'Input device (sensor)'),
  (2, 'Logic'),
  (3, 'Output device (actuator)'),
  (4, 'Test equipment'),
  (5, 'Output of the test equipment'),
  (6, 'Interconnecting means'),
  (7, 'Monitoring'),
  (8, 'Cross monitoring');

CREATE TABLE [PSMRS_SIMB_EN] (
  ID TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [PSMRS_SIMB_EN] (ID, Descripcion) VALUES
  ('I', 'input device'),
  ('L', 'logic'),
  ('O', 'output device'),
  ('TE', 'test equipment'),
  ('OTE', 'output of TE'),
  ('im', 'interconnecting means'),
  ('m', 'monitoring'),
  ('c', 'cross monitoring');

CREATE TABLE [D_TECHNOLOGY_EN] (
  ID INTEGER NOT NULL PRIMARY KEY,
  Val TEXT NOT NULL,
  Descripcion TEXT
);
INSERT INTO [D_TECHNOLOGY_EN] (ID, Val, Descripcion) VALUES
  (1, 'tecElectromechanic', 'Electromechanical'),
  (2, 'tecElectronic', 'Electronic'),
  (3, 'tecHydraulic', 'Hydraulic'),
  (4, 'tecMechanic', 'Mechanical'),
  (5, 'tecPneumatic', 'Pneumatic'),
  (6, 'tecOther', 'Other');

CREATE TABLE [D_DETERMINATION_EN] (
  Val TEXT NOT NULL PRIMARY KEY,
  Descripcion TEXT
);
INSERT INTO [D_DETERMINATION_EN] (Val, Descripcion) VALUES
  ('detSubItems', 'From the sub-items'),
  ('detDirect', 'Entered directly'),
  ('detMeasures', 'From measures');
