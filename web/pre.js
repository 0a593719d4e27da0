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
  // (scene, players' positions), the buttons on screen (label, centre as screen fractions) and
  // the music track playing.
  Module.treadfireStatus = function () {
    var audio = 'none';
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (var id in AL.contexts) if (AL.contexts[id] && AL.contexts[id].audioCtx) audio = AL.contexts[id].audioCtx.state;
    }
    var state = {};
    try { state = Module.treadfireState ? JSON.parse(Module.treadfireState) : {}; } catch (e) {}
    return { frames: Module.treadfireFrames || 0, audio: audio, summary: state.summary || null,
             buttons: state.buttons || [], music: state.music || '', ended: !!Module.treadfireHasEnded };
  };
  // Most of the music comes in a second package once the first picture is up (a phone on a slow
  // network gets to the menu sooner); the game takes its tracks when it is unpacked.
  Module.treadfireFirstFrame = function () {
    var remove = Module.removeRunDependency;
    Module.removeRunDependency = function (id) {
      remove(id);
      if (id === 'datafile_music.data') Module.treadfireAssetsArrived = true;
    };
    var script = document.createElement('script');
    script.src = 'music.js';
    script.onerror = function () { console.warn('treadfire: the music could not be loaded'); };
    document.body.appendChild(script);
  };
  // The player quit from the menu: what was saved goes to storage, and a tap starts again.
  Module.treadfireEnded = function () {
    Module.treadfireHasEnded = true;
    if (Module.treadfirePersist) Module.treadfirePersist();
    if (Module.onGameEnded) Module.onGameEnded();
  };
})();
