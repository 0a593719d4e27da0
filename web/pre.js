// Runs before the game's main(): keeps the saved progress in the browser's storage, starts the
// sound on the first touch (browsers keep audio silent until then) and exposes a small status.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var saves = '/home/web_user/.local/share/treadfire';
  FS.mkdirTree(saves);
  FS.mount(IDBFS, {}, saves);
  addRunDependency('treadfire-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('treadfire: the saved progress could not be read: ' + err);
    removeRunDependency('treadfire-saves');
  });
  // The game writes its save whole and renames it into place, and one copy of the folder to the
  // browser's storage is one transaction, so a reload at any moment keeps the old or the new
  // save. Each rename into the folder is copied at once; a change made while a copy runs is
  // copied right after it.
  var syncing = false, again = false;
  function persist() {
    if (syncing) { again = true; return; }
    syncing = true;
    again = false;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('treadfire: the progress could not be stored: ' + err);
      if (again) persist();
    });
  }
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename.apply(this, arguments);
    if (String(to).indexOf(saves + '/') === 0) persist();
  };
  Module.treadfirePersist = persist;
  setInterval(persist, 2000);
  addEventListener('pagehide', persist);
  document.addEventListener('visibilitychange', function () { if (document.hidden) persist(); });
});

(function () {
  function resumeAudio() {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var ctx = AL.contexts[id] && AL.contexts[id].audioCtx;
      if (ctx && ctx.state !== 'running') ctx.resume();
    }
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown', 'pointerdown'].forEach(function (type) {
    addEventListener(type, resumeAudio, { capture: true, passive: true });
  });
  // Read-only, for tests and curious players: frames drawn, the audio state, the run's summary
  // (scene, players' positions) and the buttons on screen (label, centre as screen fractions).
  Module.treadfireStatus = function () {
    var audio = 'none';
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (var id in AL.contexts) if (AL.contexts[id] && AL.contexts[id].audioCtx) audio = AL.contexts[id].audioCtx.state;
    }
    var state = {};
    try { state = Module.treadfireState ? JSON.parse(Module.treadfireState) : {}; } catch (e) {}
    return { frames: Module.treadfireFrames || 0, audio: audio, summary: state.summary || null,
             buttons: state.buttons || [], ended: !!Module.treadfireHasEnded };
  };
  // The player quit from the menu: what was saved goes to storage, and a tap starts again.
  Module.treadfireEnded = function () {
    Module.treadfireHasEnded = true;
    if (Module.treadfirePersist) Module.treadfirePersist();
    if (Module.onGameEnded) Module.onGameEnded();
  };
})();
