-- The safety functions from an output, the pairing of elements with a template and the bill of
-- materials.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
('DLG_CAPACSFBYOUT', 'Assign or create Safety Functions by Output: %s'),
('LABEL_AZSF', 'Assign the zone for the Safety Function by:'),
('COL_ASF', 'SF To Assign:'),
('MSG_ELTYPEMISMATCH', 'The elements are not of the same type or they already have PL data.'),
('MSG_PAIRERR3', 'The template component you have selected is not designed for Category 3 or 4.' || char(10) || 'This tool only works with Category 3 and 4 templates.'),
('MSG_PAIRERR2', 'The template component you have selected does not have 1 element per channel or is a component with direct PL.'),
('MSG_PAIRERR', 'And error occured while trying to generate the components.'),
('MSG_ASKCONAME', 'Enter new component name:'),
('MSG_MATCHOKPLBAD', 'The component was matched correctly but the resulting PL calculation is incomplete, please verify the PL calculation.'),
('DLG_CAPBOM', 'Bill Of Materials'),
('LABEL_EXPORTXML', 'Export to XML'),
('LABEL_EXPORTCSV', 'Export to CSV'),
('COL_PLCONAME', 'PL Component Name'),
('COL_REFCOUNT', 'Ref. Count'),
('COL_MITIME', 'Mission Time'),
('COL_MATRIXENAME', 'Matrix Element Name'),
('COL_PLMANU', 'PL Manufacturer'),
('COL_MATRIXMANU', 'Matrix Manufacturer'),
('COL_PRODUCTREF', 'PL Product Ref.'),
('COL_PRODUCTREF2', 'Matrix Product Ref.');
