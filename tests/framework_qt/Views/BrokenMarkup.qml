import QtQuick

Item {
    NoSuchType { }
}
