// A window of marqueeCount marquees, ticker.columns to a row, each made by
// marqueeDelegate. The host sets all three before it loads this file.
import QtQuick
import QtQuick.Window

Window {
  width: Math.min(marqueeCount, ticker.columns) * ticker.width
  height: Math.ceil(marqueeCount / ticker.columns) * ticker.height
  visible: true
  title: "Marquees"
  color: ticker.background

  Grid {
    columns: ticker.columns
    Repeater {
      model: marqueeCount
      delegate: marqueeDelegate
    }
  }
}
