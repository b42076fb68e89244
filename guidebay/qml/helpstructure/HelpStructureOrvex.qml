import QtQuick 2.8

// The help tree of the test-van system: no entries yet.
ListModel {
    id: strutureModel
}
