-- Tool tips of the product database manager's shared tool bar, by command id, as the numeric
-- string table holds them (prompt, line break, short tip).
INSERT INTO [MOVREK_STRTABLE_EN] (Id, Descripcion) VALUES
  (33022, 'Add a new product to the active database
Add product'),
  (33023, 'Delete the selected products
Delete selected products'),
  (33043, 'Select every row
Select all'),
  (33041, 'Unselect every row
Unselect all'),
  (32994, 'Fit the columns to the width of the grid
Fit columns'),
  (32995, 'Fit the height of every row to its contents
Fit rows'),
  (33044, 'Copy product data to the selected products
Product data copy'),
  (33070, 'Export the listed products to a CSV file
Export data to CSV file');
