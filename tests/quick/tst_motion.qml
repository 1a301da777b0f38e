// Motion by time, holding and overflow on the item: the setters' guards,
// the change signals, and a label that moves only while its text is too
// long.
import QtQuick
import QtTest
import Kinetext

Item {
  width: 400
  height: 300

  Item {
    id: stage
    anchors.fill: parent
  }

  TestCase {
    id: testCase
    name: "Motion"
    when: windowShown

    Component {
      id: displayComponent
      Kinetext {}
    }
    Component {
      id: spyComponent
      SignalSpy {}
    }

    function makeDisplay(properties) {
      return createTemporaryObject(displayComponent, stage, properties || {})
    }

    function spyOn(display, property) {
      return createTemporaryObject(spyComponent, testCase,
                                   {target: display, signalName: property + "Changed"})
    }

    function test_startingValues() {
      const k = makeDisplay()
      compare(k.speed, 0)
      verify(!k.paused)
      verify(!k.pauseOnHover)
      verify(!k.overflowOnly)
    }

    // Every row starts from a display at speed 20.
    function test_guards_data() {
      return [
        {tag: "speed NaN ignored", property: "speed", value: NaN, expected: 20, signalled: false},
        {tag: "speed negative ignored", property: "speed", value: -3, expected: 20,
          signalled: false},
        {tag: "speed above 10,000 kept at 10,000", property: "speed", value: 1e9,
          expected: 10000, signalled: true},
        {tag: "speed infinite kept at 10,000", property: "speed", value: Infinity,
          expected: 10000, signalled: true},
        {tag: "speed 0 steps again", property: "speed", value: 0, expected: 0, signalled: true},
        {tag: "paused", property: "paused", value: true, expected: true, signalled: true},
        {tag: "pause on hover", property: "pauseOnHover", value: true, expected: true,
          signalled: true},
        {tag: "overflow only", property: "overflowOnly", value: true, expected: true,
          signalled: true},
      ]
    }

    function test_guards(data) {
      const k = makeDisplay({speed: 20})
      const spy = spyOn(k, data.property)
      k[data.property] = data.value
      compare(k[data.property], data.expected)
      compare(spy.count, data.signalled ? 1 : 0)
    }

    function test_overflowingFollowsTheText() {
      const k = makeDisplay({width: 200, height: 40, speed: 60, overflowOnly: true,
                             running: true})
      const spy = spyOn(k, "overflowing")
      k.items = ["A line far too long to be read in a display of two hundred pixels"]
      tryCompare(k, "overflowing", true)
      compare(spy.count, 1)
      k.items = ["Short"]
      tryCompare(k, "overflowing", false)
      compare(spy.count, 2)
    }

    function test_sizedAfterStartingMovesFromTheStart() {
      // An item is sized after its properties are set: the block starts
      // from the first step on the size it is shown at, not from where the
      // unsized item would have put its leading edge.
      const k = makeDisplay({steps: 80, speed: 10, running: true})
      const spy = spyOn(k, "currentStep")
      k.width = 400
      k.height = 40
      tryVerify(function() { return spy.count > 0 })
      // 10 px/s over a pass of about 500 px is 80 steps in about 50 s.
      verify(k.currentStep <= 3, "at step " + k.currentStep)
    }

    function test_lettingGoTakesNoExtraStep() {
      const k = makeDisplay({interval: 1, running: true})
      tryVerify(function() { return k.currentStep > 2 })
      k.paused = true
      const held = k.currentStep
      k.paused = false
      compare(k.currentStep, held)
      verify(k.running)
      tryVerify(function() { return k.currentStep !== held })
    }
  }
}
