import QtQuick 2.7

// The help tree: one row per topic entry.
ListModel {
}
