-- A SISTEMA component library for the tests of the library reads, made into a library file
-- by the embedded Firebird engine. Statements end with a semicolon at the end of a line.
-- Rows are inserted in the order the tests rely on: Firebird returns the rows of a plain
-- query in the order they were stored.

CREATE TABLE LIBMETADATA (NAME VARCHAR(60), INFO BLOB SUB_TYPE TEXT, SSMVERSION VARCHAR(20), OWNER VARCHAR(60),
  AUTHOR VARCHAR(60), NORMVERSION VARCHAR(40));

CREATE TABLE COMPONENTS (OID VARCHAR(38) NOT NULL PRIMARY KEY, NAME VARCHAR(100), CAT VARCHAR(10),
  SSMVERSION VARCHAR(20), MANUFACTURER VARCHAR(100), PARTNO VARCHAR(100), DESCRIPTION VARCHAR(1000),
  PLDOCUMENTATION VARCHAR(1000), CATDOCUMENTATION VARCHAR(1000), MISSIONTIME DOUBLE PRECISION,
  CCFSCORE DOUBLE PRECISION, CCFSCOREDET VARCHAR(20), DCAVG DOUBLE PRECISION, DCAVGDOCUMENTATION VARCHAR(1000),
  DCAVGDET VARCHAR(20), MTTFD DOUBLE PRECISION, MTTFDDET VARCHAR(20), PLDET VARCHAR(20), PFH DOUBLE PRECISION,
  PLDIRECTNOBIND VARCHAR(10), ISPLPFHBIND SMALLINT, CATCONDITIONSRELEVANT SMALLINT, USEWORSTCASEMTTFD SMALLINT,
  REVISION SMALLINT, RATING FLOAT, WEIGHT DOUBLE PRECISION, CREATED DATE, NOTES BLOB SUB_TYPE TEXT);

CREATE TABLE COMPONENTOPS (OID VARCHAR(38) NOT NULL PRIMARY KEY, COMPONENT VARCHAR(38));

CREATE TABLE CHANNELS (OID VARCHAR(38) NOT NULL PRIMARY KEY, NAME VARCHAR(100), ISTESTCHANNEL SMALLINT);

CREATE TABLE CHANNELOPS (OID VARCHAR(38) NOT NULL PRIMARY KEY, CHANNEL VARCHAR(38), COMPONENTOP VARCHAR(38),
  CHNORDER DOUBLE PRECISION, ISTESTCHANNELOP SMALLINT);

CREATE TABLE BLOCS (OID VARCHAR(38) NOT NULL PRIMARY KEY, NAME VARCHAR(100), DESCRIPTION VARCHAR(1000),
  DCDOCUMENTATION VARCHAR(1000), MISSIONTIME DOUBLE PRECISION, MTTFD DOUBLE PRECISION, MTTFDDET VARCHAR(20),
  DC DOUBLE PRECISION, DCDET VARCHAR(20), DCMEASUREOP VARCHAR(38));

CREATE TABLE BLOCOPS (OID VARCHAR(38) NOT NULL PRIMARY KEY, BLOC VARCHAR(38), CHANNELOP VARCHAR(38));

CREATE TABLE ELEMENTS (OID VARCHAR(38) NOT NULL PRIMARY KEY, NAME VARCHAR(100), DESCRIPTION VARCHAR(1000),
  DCDOCUMENTATION VARCHAR(1000), PARTNO VARCHAR(100), MANUFACTURER VARCHAR(100), TECHNOLOGY VARCHAR(40),
  B10D DOUBLE PRECISION, USEB10D BIGINT, MISSIONTIME DOUBLE PRECISION, MTTFD DOUBLE PRECISION,
  DC DOUBLE PRECISION, DCDET VARCHAR(20), DCMEASUREOP VARCHAR(38));

CREATE TABLE ELEMENTOPS (OID VARCHAR(38) NOT NULL PRIMARY KEY, ELEMENT VARCHAR(38), BLOCOP VARCHAR(38),
  NOP DOUBLE PRECISION);

CREATE TABLE DCMEASURES (OID VARCHAR(38) NOT NULL PRIMARY KEY, DESCRIPTION VARCHAR(1000), HEADING VARCHAR(200),
  DEPENDENCY VARCHAR(200), DCMIN DOUBLE PRECISION, DCMAX DOUBLE PRECISION);

CREATE TABLE DCMEASUREOPS (OID VARCHAR(38) NOT NULL PRIMARY KEY, DCMEASURE VARCHAR(38), DC DOUBLE PRECISION);

CREATE TABLE DCMEASUREINSUFFPLS (OID VARCHAR(38) NOT NULL PRIMARY KEY, DCMEASURE VARCHAR(38), PL VARCHAR(10));

CREATE TABLE CCFMEASURES (OID VARCHAR(38) NOT NULL PRIMARY KEY, DESCRIPTION VARCHAR(1000), HEADING VARCHAR(200),
  SCORE DOUBLE PRECISION);

CREATE TABLE CCFMEASUREOPS (OID VARCHAR(38) NOT NULL PRIMARY KEY, CCFMEASURE VARCHAR(38), COMPONENT VARCHAR(38));

CREATE TABLE CATCONDITIONS (OID VARCHAR(38) NOT NULL PRIMARY KEY, CCID VARCHAR(38), TEXT VARCHAR(1000));

CREATE TABLE CATCONDITIONOPS (OID VARCHAR(38) NOT NULL PRIMARY KEY, CATCONDITION VARCHAR(38),
  COMPONENT VARCHAR(38));

INSERT INTO LIBMETADATA VALUES ('Fixture parts', 'Parts for the tests', '1.1.9', 'Owner Inc', 'Author Ltd',
  'EN ISO 13849-1:2015');

-- Subsystems. Category 2 with its channels stored in order and the test channel flagged.
INSERT INTO COMPONENTS VALUES ('ss-cat2', 'Two-channel valve', 'cat2', '1.1.9', 'Valves Ltd', 'V-200',
  'Valve with test', 'PL from the maker', 'Category 2 circuit', 20, 80, 'detDirect', 0.95, 'DC of the maker',
  'detDirect', 50, 'detDirect', 'detDirect', 2.5E-7, 'plD', 1, 1, 2, 2, 0.5, 0.5, DATE '2024-07-04',
  'Notes on the valve');
-- Category 2 with the test channel stored before the first one and not flagged.
INSERT INTO COMPONENTS (OID, NAME, CAT, SSMVERSION, MTTFDDET, DCAVGDET, PLDET, CCFSCOREDET, PLDIRECTNOBIND)
  VALUES ('ss-cat2-rev', 'Reversed valve', 'cat2', '1.1.9', 'detDirect', 'detDirect', 'detDirect', 'detDirect',
  'plC');
INSERT INTO COMPONENTS (OID, NAME, CAT, SSMVERSION, MISSIONTIME, CCFSCORE, CCFSCOREDET, DCAVG, DCAVGDET, MTTFD,
  MTTFDDET, PLDET, PFH, PLDIRECTNOBIND, ISPLPFHBIND, CATCONDITIONSRELEVANT)
  VALUES ('ss-cat3', 'Redundant contactors', 'cat3', '11.0.2', 10, 30, 'detMeasures', 0.6, 'detSubItems', 40,
  'detSubItems', 'detSubItems', 3E-7, 'plC', 0, 0);
INSERT INTO COMPONENTS (OID, NAME, CAT, SSMVERSION, CCFSCOREDET, DCAVGDET, MTTFDDET, PLDET, PLDIRECTNOBIND,
  ISPLPFHBIND) VALUES ('ss-catB', 'Single switch', 'catB', '1.0.3', 'detMeasures', 'detOther', 'detMeasures',
  'detSubItems', 'plE', 1);
INSERT INTO COMPONENTS (OID, CAT, SSMVERSION, CCFSCOREDET, DCAVGDET, MTTFDDET, PLDET, CATCONDITIONSRELEVANT)
  VALUES ('ss-cat5', 'cat5', '1.1.9', 'detDirect', 'detDirect', 'detDirect', 'detSubItems', 1);
INSERT INTO COMPONENTS (OID, NAME, CAT, SSMVERSION, CCFSCOREDET, DCAVGDET, MTTFDDET, PLDET)
  VALUES ('ss''q', 'Quoted key', 'cat1', '1.1.9', 'detDirect', 'detDirect', 'detDirect', 'detSubItems');

INSERT INTO COMPONENTOPS VALUES ('cop-c2', 'ss-cat2');
INSERT INTO COMPONENTOPS VALUES ('cop-r', 'ss-cat2-rev');
INSERT INTO COMPONENTOPS VALUES ('cop-3', 'ss-cat3');
INSERT INTO COMPONENTOPS VALUES ('cop-B', 'ss-catB');
INSERT INTO COMPONENTOPS VALUES ('cop-5', 'ss-cat5');
INSERT INTO COMPONENTOPS VALUES ('cop-q', 'ss''q');

INSERT INTO CHANNELS VALUES ('ch-c2-1', 'First', 0);
INSERT INTO CHANNELS VALUES ('ch-c2-2', 'Second', 0);
INSERT INTO CHANNELS VALUES ('ch-c2-t', 'Test', 1);
INSERT INTO CHANNELS VALUES ('ch-r-t', 'Test', 0);
INSERT INTO CHANNELS VALUES ('ch-r-1', 'First', 0);
INSERT INTO CHANNELS VALUES ('ch-3-1', 'First', 0);
INSERT INTO CHANNELS VALUES ('ch-3-2', 'Second', 0);
INSERT INTO CHANNELS VALUES ('ch-B-1', 'First', 0);
INSERT INTO CHANNELS VALUES ('ch-B-2', 'Second', 0);
INSERT INTO CHANNELS VALUES ('ch-5-1', 'First', 0);
INSERT INTO CHANNELS VALUES ('ch-5-2', 'Flagged', 1);
INSERT INTO CHANNELS VALUES ('ch-5-3', 'Third', 0);
INSERT INTO CHANNELS VALUES ('ch-q-1', 'First', 0);

INSERT INTO CHANNELOPS VALUES ('chop-c2-1', 'ch-c2-1', 'cop-c2', 0.0, 0);
INSERT INTO CHANNELOPS VALUES ('chop-c2-2', 'ch-c2-2', 'cop-c2', 1.0, 0);
INSERT INTO CHANNELOPS VALUES ('chop-c2-t', 'ch-c2-t', 'cop-c2', 2.0, 1);
INSERT INTO CHANNELOPS VALUES ('chop-r-t', 'ch-r-t', 'cop-r', 2.0, 1);
INSERT INTO CHANNELOPS VALUES ('chop-r-1', 'ch-r-1', 'cop-r', 0.0, 0);
INSERT INTO CHANNELOPS VALUES ('chop-3-1', 'ch-3-1', 'cop-3', 0.0, 0);
INSERT INTO CHANNELOPS VALUES ('chop-3-2', 'ch-3-2', 'cop-3', 1.0, 0);
INSERT INTO CHANNELOPS VALUES ('chop-B-1', 'ch-B-1', 'cop-B', 0.0, 0);
INSERT INTO CHANNELOPS VALUES ('chop-B-2', 'ch-B-2', 'cop-B', 1.0, 0);
INSERT INTO CHANNELOPS VALUES ('chop-5-1', 'ch-5-1', 'cop-5', 0.0, 0);
INSERT INTO CHANNELOPS VALUES ('chop-5-2', 'ch-5-2', 'cop-5', 1.0, 1);
INSERT INTO CHANNELOPS VALUES ('chop-5-3', 'ch-5-3', 'cop-5', 2.0, 0);
INSERT INTO CHANNELOPS VALUES ('chop-q-1', 'ch-q-1', 'cop-q', 0.0, 0);

-- Blocks: DC given directly; DC from a measure; DC from a measure the library lacks.
INSERT INTO BLOCS VALUES ('bl-direct', 'Sensor block', 'Two sensors', 'DC of the maker', 20, 30, 'detDirect', 0.9,
  'detDirect', NULL);
INSERT INTO BLOCS VALUES ('bl-measure', 'Logic block', 'Relay logic', 'Cross monitoring', 15, 60, 'detMeasures',
  0.7, 'detMeasures', 'dcop-1');
INSERT INTO BLOCS VALUES ('bl-nomeasure', 'Actuator block', 'Valves', 'None', NULL, 25, 'detSubItems', 0.5,
  'detMeasures', 'dcop-missing');
INSERT INTO BLOCS (OID, DCDET, MTTFDDET) VALUES ('bl-free', 'detDirect', 'detDirect');

INSERT INTO BLOCOPS VALUES ('bop-1', 'bl-direct', 'chop-c2-1');
INSERT INTO BLOCOPS VALUES ('bop-2', 'bl-measure', 'chop-c2-t');
INSERT INTO BLOCOPS VALUES ('bop-3', 'bl-nomeasure', 'chop-c2-2');
INSERT INTO BLOCOPS VALUES ('bop-r1', 'bl-direct', 'chop-r-1');
INSERT INTO BLOCOPS VALUES ('bop-rt', 'bl-measure', 'chop-r-t');
INSERT INTO BLOCOPS VALUES ('bop-31', 'bl-direct', 'chop-3-1');
INSERT INTO BLOCOPS VALUES ('bop-32', 'bl-nomeasure', 'chop-3-2');
INSERT INTO BLOCOPS VALUES ('bop-B1', 'bl-direct', 'chop-B-1');
INSERT INTO BLOCOPS VALUES ('bop-B2', 'bl-measure', 'chop-B-2');
INSERT INTO BLOCOPS VALUES ('bop-51', 'bl-direct', 'chop-5-1');
INSERT INTO BLOCOPS VALUES ('bop-52', 'bl-measure', 'chop-5-2');
INSERT INTO BLOCOPS VALUES ('bop-53', 'bl-nomeasure', 'chop-5-3');
INSERT INTO BLOCOPS VALUES ('bop-q1', 'bl-direct', 'chop-q-1');
INSERT INTO BLOCOPS VALUES ('bop-f', 'bl-free', NULL);

-- Elements. el-b10d sits in two blocks; el-ghost is placed but missing; el-bad cannot be read
-- (its USEB10D does not fit 32 bits); el-lonely has no placement at all.
INSERT INTO ELEMENTS VALUES ('el-b10d', 'Pneumatic valve', 'Spool valve', 'DC direct', 'PV-1', 'Valves Ltd',
  'tecPneumatic', 2000000, 1, 20, 100, 0.6, 'detDirect', NULL);
INSERT INTO ELEMENTS VALUES ('el-zero', 'Idle switch', 'Never operated', 'None', 'IS-1', 'Switch Co',
  'TECPNEUMATIC', 100000, 1, 20, 80, 0.3, 'detSubItems', NULL);
INSERT INTO ELEMENTS VALUES ('el-neg', 'Relay', 'Relay with a measure', 'Measure', 'RL-1', 'Relay Co', 'tecElectromechanic',
  500000, 0, 15, 150, 0.1, 'detMeasures', 'dcop-1');
INSERT INTO ELEMENTS (OID, TECHNOLOGY, B10D, USEB10D, MTTFD, DCDET) VALUES ('el-null', 'tecElectronic', 0, 0, 70,
  'detDirect');
INSERT INTO ELEMENTS VALUES ('el-bad', 'Broken record', 'Unreadable', 'None', 'BR-1', 'Nobody', 'tecOther', 0,
  10000000000, 20, 10, 0, 'detDirect', NULL);
INSERT INTO ELEMENTS VALUES ('el-lonely', 'Lonely sensor', 'No placement', 'Plausibility', 'LS-1', 'Sensor Co',
  'tecElectronic', 0, 0, NULL, 90, 0.2, 'detMeasures', 'dcop-2');

INSERT INTO ELEMENTOPS VALUES ('eop-1', 'el-b10d', 'bop-1', 1000);
INSERT INTO ELEMENTOPS VALUES ('eop-2', 'el-zero', 'bop-1', 0);
INSERT INTO ELEMENTOPS VALUES ('eop-3', 'el-neg', 'bop-2', -5);
INSERT INTO ELEMENTOPS VALUES ('eop-4', 'el-b10d', 'bop-2', 5000);
INSERT INTO ELEMENTOPS VALUES ('eop-5', 'el-ghost', 'bop-3', 100);
INSERT INTO ELEMENTOPS VALUES ('eop-6', 'el-bad', 'bop-3', 100);
INSERT INTO ELEMENTOPS VALUES ('eop-7', 'el-null', NULL, NULL);

INSERT INTO DCMEASURES VALUES ('dcm-1', 'Cross monitoring of inputs', 'Input device', 'Test frequency', 0.6, 0.9);
INSERT INTO DCMEASURES VALUES ('dcm-2', 'Plausibility check', 'Logic', NULL, NULL, 0.8);
INSERT INTO DCMEASUREOPS VALUES ('dcop-1', 'dcm-1', 0.99);
INSERT INTO DCMEASUREOPS VALUES ('dcop-2', 'dcm-2', NULL);
INSERT INTO DCMEASUREINSUFFPLS VALUES ('pl-1', 'dcm-1', 'plD');
INSERT INTO DCMEASUREINSUFFPLS VALUES ('pl-2', 'dcm-1', 'plE');
INSERT INTO DCMEASUREINSUFFPLS VALUES ('pl-3', 'dcm-2', 'plN');

INSERT INTO CCFMEASURES VALUES ('ccf-1', 'Physical separation', 'Separation', 15);
INSERT INTO CCFMEASURES VALUES ('ccf-2', 'Diverse technologies', 'Diversity', 20);
INSERT INTO CCFMEASURES VALUES ('ccf-3', 'Protection against overvoltage', 'Design', 25);
INSERT INTO CCFMEASUREOPS VALUES ('cop-ccf-1', 'ccf-1', 'ss-cat3');
INSERT INTO CCFMEASUREOPS VALUES ('cop-ccf-2', 'ccf-2', 'ss-cat3');
INSERT INTO CCFMEASUREOPS VALUES ('cop-ccf-3', 'ccf-3', 'ss-cat3');

INSERT INTO CATCONDITIONS VALUES ('cc-1', '76922f9c-e293-41a6-8691-ba2097b10128', 'Basic safety principles');
INSERT INTO CATCONDITIONS VALUES ('cc-2', '37e12195-2ee0-42b3-b0a7-754e21ed79d7', 'Demand rate low');
INSERT INTO CATCONDITIONS VALUES ('cc-3', 'not-a-known-condition', 'Odd requirement');
INSERT INTO CATCONDITIONOPS VALUES ('cco-1', 'cc-1', 'ss-cat2');
INSERT INTO CATCONDITIONOPS VALUES ('cco-2', 'cc-2', 'ss-cat2');
INSERT INTO CATCONDITIONOPS VALUES ('cco-3', 'cc-3', 'ss-cat5');
