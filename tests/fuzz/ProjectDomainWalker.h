#pragma once

#include <QString>

class CMovrekDoc;

// Walks an opened project and names the first stored value outside what the program can
// hold there: a hazard code beyond the codes' range (one the table does not list is kept by
// design, of no type) or of another type than the table gives it, a measure option below 1, a
// 0/1 flag of another value, an enumeration beyond its values, a collaborative quantity that is
// negative, beyond its physical range, not finite or denormal, an access point id below 1. Written apart from the readers, so that what they let through shows.
// Empty when every value lies in its domain.
QString FirstValueOutsideDomain(CMovrekDoc& project);
