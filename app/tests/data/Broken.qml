import QtQuick 2.7

// Fails to compile: the main window of this file never loads.
Item {
    width: 
}
