// What the item does with writes it cannot take and with hooks that change
// it: a warning and the old value, never a crash, a nested frame or a
// polish that never ends.
import QtQuick
import QtTest
import Kinetext

// A TestCase is not visible itself: the displays are shown on the stage.
Item {
  width: 400
  height: 300

  Item {
    id: stage
    anchors.fill: parent
  }

  TestCase {
    id: testCase
    name: "Edges"
    when: windowShown
    width: 300
    height: 200

    Component {
      id: displayComponent
      Kinetext {
        width: 200
        height: 100
        color: "white"
        scrollDirection: Kinetext.Static
      }
    }
    Component {
      id: spyComponent
      SignalSpy {}
    }
    Component {
      id: tickerComponent
      Timer {
        property int ticks: 0
        interval: 1
        repeat: true
        running: true
        onTriggered: ++ticks
      }
    }

    function makeDisplay(properties) {
      return createTemporaryObject(displayComponent, stage, properties || {})
    }

    function spyOn(display, signalName) {
      return createTemporaryObject(spyComponent, testCase,
                                   {target: display, signalName: signalName})
    }

    // Each way QML writes a font beyond the limits: refused with the
    // widget's warning, and the font stays.
    function test_fontBeyondLimits_data() {
      return [
        {tag: "pixel size", write: (k) => { k.font.pixelSize = 100000 }},
        {tag: "pixel size just past", write: (k) => { k.font.pixelSize = 16385 }},
        {tag: "point size", write: (k) => { k.font.pointSize = 1e9 }},
        {tag: "Qt.font", write: (k) => { k.font = Qt.font({family: "Courier New", pixelSize: 100000}) }},
      ]
    }

    function test_fontBeyondLimits(data) {
      const k = makeDisplay()
      const spy = spyOn(k, "fontChanged")
      ignoreWarning(/Kinetext: font: .*; font stays as it was/)
      data.write(k)
      compare(k.font.pointSize, 9.75)
      compare(k.font.family, "Arial")
      compare(spy.count, 0)
      // The display goes on taking what it can.
      k.font.pixelSize = 20
      compare(k.font.pointSize, 15)
      compare(spy.count, 1)
    }

    // Lines beyond the limits are refused in the same way.
    function test_itemsBeyondLimits() {
      const k = makeDisplay()
      const lines = []
      for (let i = 0; i < 5001; ++i) lines.push("x")
      ignoreWarning(/Kinetext: items: .*; items stays as it was/)
      k.items = lines
      compare(k.items, ["Kinetext"])
    }

    // A line hook that sets too large a font: each line keeps the display's
    // font, and each display says so once, however many frames it draws.
    function test_lineFontBeyondLimits() {
      const displays = [makeDisplay(), makeDisplay({y: 100})]
      for (const k of displays) {
        k.items = ["One", "Two"]
        k.drawTextLine.connect((line) => { line.font.pixelSize = 100000 })
      }
      ignoreWarning(/drawTextLine: .*; the line keeps the display's font/)
      ignoreWarning(/drawTextLine: .*; the line keeps the display's font/)
      failOnWarning(/drawTextLine/)
      for (let step = 1; step <= 4; ++step)
        for (const k of displays) {
          k.currentStep = step
          waitForRendering(k)
        }
      for (const k of displays) compare(k.currentStep, 4)
    }

    // Hooks that restart the display, reverse it or change what it shows:
    // the change shows in a later frame, no frame is composed inside
    // another, no polish asks for itself, and the program's other timers
    // keep running.
    function test_hookChangesTheDisplay_data() {
      return [
        // A restart's first step waits for the display's next tick.
        {tag: "restart", interval: 20, hook: (k) => { k.running = false; k.running = true }},
        {tag: "reverse", hook: (k) => { k.reverse() }},
        {tag: "items", hook: (k) => { k.items = [k.items[0] === "A" ? "B" : "A"] }},
        {tag: "steps", hook: (k) => { k.steps = k.steps === 80 ? 81 : 80 }},
        {tag: "font", hook: (k) => { k.font.pixelSize = k.font.pixelSize === 20 ? 21 : 20 }},
        {tag: "direction", hook: (k) => {
          k.scrollDirection = k.scrollDirection === Kinetext.LeftToRight
              ? Kinetext.RightToLeft : Kinetext.LeftToRight }},
      ]
    }

    function test_hookChangesTheDisplay(data) {
      failOnWarning(/polish\(\) loop/)
      const k = makeDisplay({interval: data.interval || 1000,
                             scrollDirection: Kinetext.RightToLeft})
      let lines = 0
      k.drawTextLine.connect((line) => { ++lines; data.hook(k) })
      const ticker = createTemporaryObject(tickerComponent, testCase)
      k.currentStep = 1
      tryVerify(() => ticker.ticks >= 20)
      tryVerify(() => lines > 1)  // frames after the first were composed
      k.running = false
    }

  }
}
